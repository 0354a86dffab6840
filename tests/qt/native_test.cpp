// The widget as a Qt widget: the native look against what the style itself draws, the mirrored
// layout, size hints in layouts, the font and palette that follow the container, a disabled
// ancestor, and signals that Qt's tools can record and queue.
#include <QMetaMethod>
#include <QPainter>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWhatsThis>

#include "host/dispatch.h"
#include "qtgui/qt_convert.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// The device pixels of a logical rectangle at `dpr`, each edge rounded to the nearest.
QRect deviceRect(const QRect& r, qreal dpr) {
    return {QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
            QSize(qRound(r.width() * dpr), qRound(r.height() * dpr))};
}

// The widget's pixels in a logical rectangle, at the widget's device pixel ratio.
QImage grabbed(QWidget* w, const QRect& r) {
    const QImage all = w->grab().toImage();
    return all.copy(deviceRect(r, all.devicePixelRatio())).convertToFormat(QImage::Format_RGB32);
}

// What the style draws for a radio indicator of `state` at `r` in the widget, on `background`
// (the window's unless given), read from the same device pixels as grabbed(w, r). Drawn where
// the widget draws it: at a fractional device pixel ratio a logical position lies between
// device pixels, and the style's edges are smoothed according to where.
QImage styleIndicator(QWidget* w, const QRect& r, QStyle::State state, QColor background = {}) {
    const qreal dpr = w->devicePixelRatioF();
    QImage img(QSize(qRound(w->width() * dpr), qRound(w->height() * dpr)), QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(background.isValid() ? background : w->palette().color(QPalette::Window));
    QStyleOptionButton opt;
    opt.initFrom(w);
    opt.rect = r;
    opt.state = state;
    opt.palette.setCurrentColorGroup(state & QStyle::State_Enabled ? QPalette::Active
                                                                   : QPalette::Disabled);
    QPainter p(&img);
    w->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &opt, &p, w);
    p.end();
    return img.copy(deviceRect(r, dpr));
}

// A grid of 1 row x 3 in the native look, 1000 twips a column at least, items 1 and 2
// unselected, at its size hint.
class Native : public ::testing::Test {
protected:
    Native() {
        makeGrid(g, 1, 3, "One;Two;Three;");
        g->resize(g->sizeHint());
        g->setValue(1);
        QCoreApplication::processEvents();
    }
    // The style's indicator, centred in item i's glyph square as the widget draws it.
    QRect indicator(int i) const {
        QStyleOptionButton opt;
        opt.initFrom(g);
        const QSize s(g->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, g),
                      g->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, g));
        const QPointF c = g->glyphRect(i).center();
        return {QPoint(qRound(c.x() - s.width() / 2.0), qRound(c.y() - s.height() / 2.0)), s};
    }

    Window w;
    QuorvelWidget* g = w.group;
};

TEST_F(Native, IsTheDefaultLookAndDrawsTheStylesIndicators) {
    EXPECT_EQ(g->look(), QuorvelWidget::Look::Native);
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder); // no frame line behind them

    const QStyle::State on = QStyle::State_Enabled | QStyle::State_On;
    const QStyle::State off = QStyle::State_Enabled | QStyle::State_Off;
    EXPECT_EQ(grabbed(g, indicator(0)), styleIndicator(g, indicator(0), on));
    EXPECT_EQ(grabbed(g, indicator(1)), styleIndicator(g, indicator(1), off));
    ASSERT_NE(styleIndicator(g, indicator(0), on), styleIndicator(g, indicator(0), off));

    // Disabled by its own setting and under a disabled ancestor alike.
    for (const auto& disable : std::vector<std::function<void(bool)>>{
             [&](bool d) { g->setEnabled(!d); }, [&](bool d) { w.top.setEnabled(!d); }}) {
        disable(true);
        EXPECT_EQ(grabbed(g, indicator(0)), styleIndicator(g, indicator(0), QStyle::State_On));
        EXPECT_EQ(grabbed(g, indicator(2)), styleIndicator(g, indicator(2), QStyle::State_Off));
        disable(false);
    }
    // The classic look is the control's own pictures instead.
    g->setLook(QuorvelWidget::Look::Classic);
    EXPECT_NE(grabbed(g, indicator(0)), styleIndicator(g, indicator(0), on));
}

// Styles place the group-box frame's top edge differently (through the title's middle, or
// below the title); the items lie in the group's contents, clear of the frame and the title.
TEST_F(Native, TheFrameKeepsClearOfTheFirstRowsIndicators) {
    struct Case {
        const char* style;
        Qt::LayoutDirection direction;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"Fusion", Qt::LeftToRight, "Grouping"},  {"Fusion", Qt::RightToLeft, "Grouping"},
        {"Windows", Qt::LeftToRight, "Grouping"}, {"Windows", Qt::RightToLeft, "Grouping"},
        {"Fusion", Qt::LeftToRight, ""},          {"Windows", Qt::LeftToRight, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + (c.direction == Qt::RightToLeft ? " rtl " : " ltr ") +
                     "\"" + c.title + "\"");
        // A failed check ends this row only.
        [&] {
            std::unique_ptr<QStyle> style(QStyleFactory::create(c.style));
            ASSERT_NE(style, nullptr);
            g->setStyle(style.get());
            g->setLayoutDirection(c.direction);
            g->setCaption(c.title);
            g->resize(g->sizeHint());
            QCoreApplication::processEvents();
            const QImage all = grabbed(g, g->rect());
            const qreal dpr = g->devicePixelRatioF();
            auto at = [&](int x, int y) { return all.pixel(qRound(x * dpr), qRound(y * dpr)); };

            for (int i = 0; i < 3; ++i) {
                const QRect r = indicator(i);
                // The frame's inside, just below the indicator.
                const QRgb inside = at(r.center().x(), r.bottom() + 2);
                // The indicator as the style draws it there.
                const QStyle::State state =
                    QStyle::State_Enabled | (i == 0 ? QStyle::State_On : QStyle::State_Off);
                EXPECT_EQ(grabbed(g, r), styleIndicator(g, r, state, QColor(inside)))
                    << "item " << i;
                // The device pixels it touches (at a fractional scale its edges share theirs
                // with the logical pixels beside it), and around them a margin that nothing else
                // paints: a logical pixel's worth of whole device pixels, at least one.
                const QRect device(
                    QPoint(int(std::floor(r.left() * dpr)), int(std::floor(r.top() * dpr))),
                    QPoint(int(std::ceil((r.right() + 1) * dpr)) - 1,
                           int(std::ceil((r.bottom() + 1) * dpr)) - 1));
                const int margin = std::max(1, int(std::floor(dpr)));
                const QRect ring = device.adjusted(-margin, -margin, margin, margin);
                int touched = 0;
                for (int y = ring.top(); y <= ring.bottom(); ++y)
                    for (int x = ring.left(); x <= ring.right(); ++x)
                        if (!device.contains(x, y)) touched += all.pixel(x, y) != inside;
                EXPECT_EQ(touched, 0) << "item " << i;
            }
            // The frame's top edge is there, above the last indicator (clear of the title), and
            // its side beside the first one.
            const QRect last = indicator(2);
            int edge = 0;
            for (int y = 0; y < last.top() - 1; ++y)
                edge += at(last.center().x(), y) != at(last.center().x(), last.top() - 1);
            EXPECT_GT(edge, 0);
            const QRect first = indicator(0);
            int side = 0;
            const bool rtl = c.direction == Qt::RightToLeft;
            for (int x = rtl ? first.right() + 2 : 0; x < (rtl ? g->width() : first.left() - 1);
                 ++x)
                side += at(x, first.center().y()) != at(first.center().x(), first.bottom() + 2);
            EXPECT_GT(side, 0);
            g->setStyle(nullptr);
        }();
    }
}

TEST_F(Native, HoverAndPressShowOnTheIndicator) {
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    const QPoint over = g->captionRect(1).center().toPoint();
    hover(g, over);
    const QStyle::State off = QStyle::State_Enabled | QStyle::State_Off;
    EXPECT_EQ(grabbed(g, indicator(1)),
              styleIndicator(g, indicator(1), off | QStyle::State_MouseOver));
    QTest::mousePress(g, Qt::LeftButton, {}, over);
    EXPECT_EQ(
        grabbed(g, indicator(1)),
        styleIndicator(g, indicator(1), off | QStyle::State_MouseOver | QStyle::State_Sunken));
    QTest::mouseRelease(g, Qt::LeftButton, {}, over);
    EXPECT_EQ(g->value(), 2);
}

TEST_F(Native, TheFocusRectangleMarksTheFocusedItemsCaption) {
    const QRect marked = g->captionRect(0).toAlignedRect();
    const QRect plain = g->captionRect(1).toAlignedRect();
    const QImage markedBefore = grabbed(g, marked), plainBefore = grabbed(g, plain);
    w.top.setAttribute(Qt::WA_KeyboardFocusChange); // as after Tab: styles show the focus then
    w.focusGroup();                                 // the mark goes on the selected item, 0
    EXPECT_NE(grabbed(g, marked), markedBefore) << "a focus rectangle around the caption";
    EXPECT_EQ(grabbed(g, plain), plainBefore);
    w.focusOther();
    EXPECT_EQ(grabbed(g, marked), markedBefore);
}

TEST_F(Native, ACaptionThatDoesNotFitIsElided) {
    const QString longCaption = "Considerably longer than its cell";
    g->setCaptions({longCaption, "Two", "Three"});
    // The cells widen to the caption; in a narrower widget they share the width, and the
    // caption's box is narrower than its text.
    g->resize(g->minimumSizeHint().width(), g->height());
    QCoreApplication::processEvents();
    ASSERT_LT(g->captionRect(0).width(), QFontMetrics(g->font()).horizontalAdvance(longCaption));
    const QRect cell = (g->captionRect(0) & g->frameRect()).toAlignedRect();
    // The same text drawn by hand, elided and cut, over the group's background, where the
    // widget draws it (the caption's rectangle lies on the device pixel grid, a fraction of a
    // pixel off whole pixels at some scales), and read from the same pixels as grabbed().
    auto drawn = [&](const QString& text) {
        const qreal dpr = g->devicePixelRatioF();
        QImage img(QSize(qRound(g->width() * dpr), qRound(g->height() * dpr)),
                   QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(g->palette().color(QPalette::Window));
        QPainter p(&img);
        const QFont f = qt::toQFont(*g->control().FontValue());
        p.setFont(f);
        p.setPen(g->palette().color(QPalette::WindowText));
        const QRectF r = g->captionRect(0) & g->frameRect();
        const QFontMetricsF fm(f, g);
        // A radio button's label: at the label box's leading edge, centred in its height.
        const QRectF line(r.left(), r.top() + std::floor((r.height() - fm.height()) / 2), r.width(),
                          fm.height());
        p.setClipRect(r);
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   text == longCaption ? fm.elidedText(text, Qt::ElideRight, line.width()) : text);
        p.end();
        return img.copy(deviceRect(cell, dpr));
    };
    // How many pixels differ clearly: the text may sit a subpixel apart from the hand-made one.
    auto differing = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                n += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
        return n;
    };
    const QImage shown = grabbed(g, cell);
    const int elided = differing(shown, drawn(longCaption));
    const int cut = differing(shown, drawn(longCaption + " "));
    EXPECT_LT(elided * 3, cut) << "nearer the elided text than the text cut off";
}

// ---- right to left -----------------------------------------------------------------------

TEST_F(Native, RightToLeftMirrorsTheGridHitsAndArrows) {
    EventLog log(g);
    QSignalSpy keys(g, &QuorvelWidget::keyDown);
    for (const auto look : {QuorvelWidget::Look::Native, QuorvelWidget::Look::Classic}) {
        SCOPED_TRACE(look == QuorvelWidget::Look::Native ? "native" : "classic");
        g->setLayoutDirection(Qt::LeftToRight);
        g->setLook(look);
        g->setValue(0);
        const QRectF ltr0 = g->glyphRect(0);
        g->setLayoutDirection(Qt::RightToLeft);
        // Item 0 as far in from the right edge as it was from the left.
        EXPECT_EQ(g->glyphRect(0),
                  QRectF(g->width() - ltr0.right(), ltr0.top(), ltr0.width(), ltr0.height()));
        EXPECT_LT(g->captionRect(0).right(), g->glyphRect(0).left() + 1);
        // A click at the right edge's first glyph chooses item 1; at the left, the last item.
        const QPointF first(g->width() - ltr0.center().x(), ltr0.center().y());
        QTest::mouseClick(g, Qt::LeftButton, {}, first.toPoint());
        EXPECT_EQ(g->value(), 1);
        EXPECT_EQ(g->itemAt(first), 0);
        EXPECT_EQ(g->itemAt(g->glyphRect(2).center()), 2);
        EXPECT_LT(g->glyphRect(2).center().x(), g->glyphRect(1).center().x());
    }
    // Left moves to the item on the left of the screen: the next one.
    w.focusGroup();
    log.take();
    keys.clear();
    QTest::keyClick(g, Qt::Key_Home);
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(g->control().FocusItem(), 1);
    QTest::keyClick(g, Qt::Key_Right);
    EXPECT_EQ(g->control().FocusItem(), 0);
    // The signal tells the key pressed; the control's own event the key it acts on.
    ASSERT_EQ(keys.count(), 3);
    EXPECT_EQ(keys.at(1).at(0).value<Qt::Key>(), Qt::Key_Left);
    EXPECT_EQ(log.take(), (std::vector<std::string>{"KeyDown 36 0", "KeyUp 36 0", "KeyDown 39 0",
                                                    "KeyUp 39 0", "KeyDown 37 0", "KeyUp 37 0"}));
    g->setEventHandler(nullptr);
}

// ---- layouts ------------------------------------------------------------------------------

TEST_F(Native, SizeHintsComeFromTheGridAndALayoutRespectsThem) {
    // In the classic look, the properties' cells: 3 columns of 1000 twips and 10 for the
    // border, 3010 x (250 x 2 + 50) twips. (The native look's are the style's: see
    // geometry_test.cpp.)
    g->setLook(QuorvelWidget::Look::Classic);
    EXPECT_EQ(g->sizeHint(), QSize(201, 37));
    // One cell: 1010 twips wide, unless the title needs more.
    EXPECT_EQ(g->minimumSizeHint(), QSize(67, 37));
    g->setRows(3);
    EXPECT_EQ(g->sizeHint(), QSize(201, 70)) << "250 x 4 + 50 twips";
    g->setCaption("A title far wider than one cell of the grid");
    EXPECT_GT(g->minimumSizeHint().width(), 67);

    auto* box = new QVBoxLayout(&w.top);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(g);
    w.top.resize(60, 10); // squeezed: no smaller than the minimum
    QCoreApplication::processEvents();
    EXPECT_GE(g->height(), g->minimumSizeHint().height());
    EXPECT_GE(g->width(), g->minimumSizeHint().width());
    w.top.resize(500, 400); // grown: the control gets the room as its size
    QCoreApplication::processEvents();
    EXPECT_GT(g->height(), g->sizeHint().height());
    EXPECT_NEAR(g->control().userControl().Height(), g->height() * 15.0, 15);
    EXPECT_NEAR(g->control().userControl().Width(), g->width() * 15.0, 15);
}

// ---- the container's font and palette -------------------------------------------------------

TEST_F(Native, TheFontFollowsTheContainerUntilSet) {
    w.top.setFont(QFont("DejaVu Serif", 13));
    EXPECT_EQ(g->control().FontValue()->name, "DejaVu Serif");
    EXPECT_DOUBLE_EQ(g->control().FontValue()->size, 13);
    EXPECT_EQ(g->controlProperty("Font").value<QFont>().family(), "DejaVu Serif");

    const QFont app = QApplication::font();
    w.top.setFont(QFont()); // back to the application's font, which then changes
    QApplication::setFont(QFont("DejaVu Sans Mono", 11));
    QCoreApplication::processEvents();
    EXPECT_EQ(g->control().FontValue()->name, "DejaVu Sans Mono");
    EXPECT_DOUBLE_EQ(g->control().FontValue()->size, 11);

    // Once a program sets the font, the container's changes leave it alone.
    g->setControlProperty("Font", QFont("DejaVu Sans", 7));
    w.top.setFont(QFont("DejaVu Serif", 16));
    QApplication::setFont(app);
    EXPECT_EQ(g->control().FontValue()->name, "DejaVu Sans");
    EXPECT_DOUBLE_EQ(g->control().FontValue()->size, 7);
}

TEST_F(Native, TheColoursFollowTheContainersPaletteUntilSet) {
    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(pal);
    QuorvelWidget child(&parent);
    ASSERT_EQ(child.control().BackColor().value(), host::rgb(10, 20, 30));
    pal.setColor(QPalette::Window, QColor(40, 50, 60));
    parent.setPalette(pal);
    EXPECT_EQ(child.control().BackColor().value(), host::rgb(40, 50, 60));
    child.setBackColor(QColor(1, 2, 3));
    pal.setColor(QPalette::Window, QColor(70, 80, 90));
    parent.setPalette(pal);
    EXPECT_EQ(child.control().BackColor().value(), host::rgb(1, 2, 3));
    // A colour the palette has for the button face is stored as that system colour.
    child.setBackColor(child.palette().color(QPalette::Button));
    EXPECT_EQ(child.control().BackColor().value(), host::systemColor(host::SysColor::ButtonFace));
}

TEST_F(Native, ADisabledAncestorStopsInputButKeepsTheControlsSetting) {
    w.top.setEnabled(false);
    QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(2).center().toPoint());
    EXPECT_EQ(g->value(), 1);
    EXPECT_EQ(g->controlProperty("enabled"), QVariant(true));
    w.top.setEnabled(true);
    QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(2).center().toPoint());
    EXPECT_EQ(g->value(), 3);
}

// ---- signals ------------------------------------------------------------------------------

TEST_F(Native, QSignalSpyRecordsEverySignal) {
    const QMetaObject& mo = QuorvelWidget::staticMetaObject;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() != QMetaMethod::Signal) continue;
        spies.push_back(std::make_unique<QSignalSpy>(g, m));
        EXPECT_TRUE(spies.back()->isValid()) << m.methodSignature().toStdString();
        for (int k = 0; k < m.parameterCount(); ++k)
            EXPECT_TRUE(m.parameterMetaType(k).isValid()) << m.methodSignature().toStdString();
    }
    EXPECT_GE(spies.size(), 30u);

    QSignalSpy down(g, &QuorvelWidget::mouseDown);
    QSignalSpy key(g, &QuorvelWidget::keyDown);
    QSignalSpy typed(g, &QuorvelWidget::keyPress);
    QSignalSpy checked(g, &QuorvelWidget::checkedIndexChanged);
    // The classic look leaves the control's surface below the frame (the native one's frame
    // fills the widget, as a group box does).
    g->setLook(QuorvelWidget::Look::Classic);
    const QPoint surface(100, g->height() - 1);
    QTest::mouseClick(g, Qt::RightButton, Qt::ShiftModifier, surface);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
    EXPECT_EQ(down.at(0).at(1).value<Qt::KeyboardModifiers>(),
              Qt::KeyboardModifiers(Qt::ShiftModifier));
    EXPECT_EQ(down.at(0).at(2).toPointF(), QPointF(surface));
    w.focusGroup();
    QTest::keyClick(g, Qt::Key_Q);
    ASSERT_GE(key.count(), 1);
    EXPECT_EQ(key.last().at(0).value<Qt::Key>(), Qt::Key_Q);
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), "q");
    g->setCheckedIndex(2);
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(g->value(), 3);
}

TEST_F(Native, SignalsCanBeQueued) {
    QObject receiver;
    std::vector<std::string> got;
    QObject::connect(
        g, &QuorvelWidget::keyDown, &receiver,
        [&](Qt::Key k, Qt::KeyboardModifiers m) {
            got.push_back("key " + std::to_string(k) + " " + std::to_string(m.toInt()));
        },
        Qt::QueuedConnection);
    QObject::connect(
        g, &QuorvelWidget::valueChanged, &receiver,
        [&](int v) { got.push_back("value " + std::to_string(v)); }, Qt::QueuedConnection);
    w.focusGroup();
    QTest::keyClick(g, Qt::Key_Right, Qt::ControlModifier);
    g->setValue(3);
    EXPECT_TRUE(got.empty()) << "nothing delivered before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(got, (std::vector<std::string>{"key " + std::to_string(Qt::Key_Control) + " " +
                                                 std::to_string(Qt::ControlModifier),
                                             "key " + std::to_string(Qt::Key_Right) + " " +
                                                 std::to_string(Qt::ControlModifier),
                                             "value 3"}));
}

TEST_F(Native, AHandlersChangedKeyCodeReachesTheControl) {
    // The handler takes the X key (code 0) and turns Y into Z.
    struct Keys : QuorvelEventHandler {
        void keyDown(QuorvelKeyEvent& e) override {
            if (e.keyCode == 'X') e.keyCode = 0;
            if (e.keyCode == 'Y') e.keyCode = 'Z';
        }
    } handler;
    g->setEventHandler(&handler);
    QSignalSpy keys(g, &QuorvelWidget::keyDown);
    QSignalSpy typed(g, &QuorvelWidget::keyPress);
    w.focusGroup();
    QTest::keyClick(g, Qt::Key_X);
    QTest::keyClick(g, Qt::Key_Y);
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).value<Qt::Key>(), Qt::Key_unknown);
    EXPECT_EQ(keys.at(1).at(0).value<Qt::Key>(), Qt::Key_Z) << "the signal tells the change";
    // The taken key typed nothing; the other one its own character.
    ASSERT_EQ(typed.count(), 1);
    EXPECT_EQ(typed.at(0).at(0).toString(), "y");
    g->setEventHandler(nullptr);
}

// ---- the items' own state ------------------------------------------------------------------

// A square icon of one colour.
QIcon solidIcon(const QColor& c) {
    QPixmap pix(32, 32);
    pix.fill(c);
    return QIcon(pix);
}

// How many pixels of `img` are (near) `c`.
int pixelsNear(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                     std::abs(p.blue() - c.blue()) <
                 24;
        }
    return n;
}

TEST_F(Native, ItemStateGoesThroughTheControlAndTellsOfChanges) {
    QSignalSpy changed(g, &QuorvelWidget::itemChanged);
    QSignalSpy names(g, &QuorvelWidget::propertyChanged);
    QSignalSpy errors(g, &QuorvelWidget::error);
    g->setItemEnabled(1, false);
    g->setItemVisible(2, false);
    g->setItemToolTip(0, "Sold out until Monday");
    g->setItemWhatsThis(0, "Ordered by the dozen");
    g->setItemIcon(1, solidIcon(Qt::red));
    EXPECT_EQ(g->control().ItemEnabled(1).value(), host::kFalse);
    EXPECT_EQ(g->control().ItemVisible(2).value(), host::kFalse);
    EXPECT_EQ(g->control().ItemToolTip(0).value(), "Sold out until Monday");
    EXPECT_EQ(g->control().ItemHelpText(0).value(), "Ordered by the dozen");
    EXPECT_FALSE(g->itemEnabled(1));
    EXPECT_TRUE(g->itemEnabled(0));
    EXPECT_FALSE(g->itemVisible(2));
    EXPECT_EQ(g->itemToolTip(0), "Sold out until Monday");
    EXPECT_EQ(g->itemWhatsThis(0), "Ordered by the dozen");
    EXPECT_FALSE(g->itemIcon(1).isNull());
    EXPECT_TRUE(g->itemIcon(0).isNull());
    ASSERT_EQ(changed.count(), 5);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(changed.at(4).at(0).toInt(), 1);
    std::vector<QString> reported;
    for (const auto& args : names)
        reported.push_back(args.at(0).toString());
    EXPECT_EQ(reported,
              (std::vector<QString>{"ItemEnabled", "ItemVisible", "ItemToolTip", "ItemHelpText"}));

    // Setting what is already there changes nothing; the control's own setter by name is
    // seen by the getters too.
    g->setItemEnabled(1, false);
    g->setItemIcon(0, QIcon());
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(host::putItemByName(g->control(), "ItemEnabled", host::Variant::integer(1),
                                  host::Variant::boolean(true))
                  .code(),
              0);
    EXPECT_TRUE(g->itemEnabled(1));

    // Out of range: refused with the control's subscript error, read as the defaults.
    EXPECT_TRUE(errors.isEmpty());
    for (int bad : {-1, 10000}) {
        g->setItemEnabled(bad, false);
        g->setItemIcon(bad, solidIcon(Qt::blue));
        EXPECT_TRUE(g->itemEnabled(bad));
        EXPECT_TRUE(g->itemVisible(bad));
        EXPECT_TRUE(g->itemToolTip(bad).isEmpty());
        EXPECT_TRUE(g->itemIcon(bad).isNull());
    }
    ASSERT_EQ(errors.count(), 4);
    EXPECT_EQ(errors.at(0).at(0).toInt(), static_cast<int>(host::Err::Subscript));
    EXPECT_EQ(errors.at(1).at(1).toString(), "setItemIcon");
    EXPECT_EQ(changed.count(), 5);
}

// Sends the help event Qt sends after the pointer rests at `pos`.
bool help(QWidget* w, QEvent::Type type, const QPoint& pos) {
    QHelpEvent e(type, pos, w->mapToGlobal(pos));
    e.ignore();
    const bool handled = QApplication::sendEvent(w, &e);
    return handled && e.isAccepted();
}

bool toolTipGoes() {
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
}

TEST_F(Native, TheToolTipOfTheItemUnderThePointerShows) {
    g->setItemToolTip(0, "Sold out until Monday");
    g->setItemEnabled(0, false); // a disabled item still says why
    g->setItemToolTip(2, "Never seen");
    g->setItemVisible(2, false);
    const QPoint first = g->captionRect(0).center().toPoint();
    help(g, QEvent::ToolTip, first);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Sold out until Monday");
    // Over an item without a tip, and over the hidden item's cell, no tip.
    help(g, QEvent::ToolTip, g->captionRect(1).center().toPoint());
    EXPECT_TRUE(toolTipGoes());
    help(g, QEvent::ToolTip, first);
    EXPECT_EQ(QToolTip::text(), "Sold out until Monday");
    help(g, QEvent::ToolTip, g->captionRect(2).center().toPoint());
    EXPECT_TRUE(toolTipGoes()) << "a hidden item is not hit";
    // Over no item the widget's own tip shows, as for any widget.
    g->setToolTip("The size");
    help(g, QEvent::ToolTip, QPoint(100, 38));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "The size");
    QToolTip::hideText();
    EXPECT_TRUE(toolTipGoes());
}

TEST_F(Native, TheHelpTextIsTheItemsWhatsThisAndStatusTip) {
    g->setItemWhatsThis(1, "Twice the first");
    const QPoint second = g->captionRect(1).center().toPoint();
    EXPECT_TRUE(help(g, QEvent::QueryWhatsThis, second));
    EXPECT_FALSE(help(g, QEvent::QueryWhatsThis, g->captionRect(0).center().toPoint()));
    EXPECT_TRUE(help(g, QEvent::WhatsThis, second));
    // QWhatsThis shows its text in a popup of its own.
    QWidget* popup = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && QByteArray(t->metaObject()->className()) == "QWhatsThat") popup = t;
    EXPECT_NE(popup, nullptr);
    QWhatsThis::hideText();

    // The status tips the container receives as the pointer moves over the items.
    struct Tips : QObject {
        QStringList got;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::StatusTip) got << static_cast<QStatusTipEvent*>(e)->tip();
            return false;
        }
    } tips;
    w.top.installEventFilter(&tips);
    hover(g, g->captionRect(0).center().toPoint());
    hover(g, second);
    hover(g, second + QPoint(1, 0)); // the same item: nothing new
    hover(g, g->captionRect(2).center().toPoint());
    hover(g, second);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(g, &leave);
    w.top.removeEventFilter(&tips);
    EXPECT_EQ(tips.got, (QStringList{"Twice the first", "", "Twice the first", ""}));
}

// Over a disabled item's glyph, chosen or not, the item is under the pointer in either look: its
// tool tip and its status tip show there as over its caption; a hidden item is not there.
TEST_F(Native, ADisabledItemsGlyphIsTheItemForItsTips) {
    struct Tips : QObject {
        QStringList got;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::StatusTip) got << static_cast<QStatusTipEvent*>(e)->tip();
            return false;
        }
    };
    g->setItemEnabled(0, false); // the chosen one
    g->setItemEnabled(1, false);
    g->setItemVisible(2, false);
    for (int i : {0, 1, 2}) {
        g->setItemToolTip(i, QString("tip %1").arg(i));
        g->setItemWhatsThis(i, QString("help %1").arg(i));
    }
    for (auto look : {QuorvelWidget::Look::Native, QuorvelWidget::Look::Classic}) {
        SCOPED_TRACE(look == QuorvelWidget::Look::Native ? "native" : "classic");
        g->setLook(look);
        QCoreApplication::processEvents();
        for (int i : {0, 1}) {
            const QPoint glyph = g->glyphRect(i).center().toPoint();
            EXPECT_EQ(g->itemAt(glyph), i);
            help(g, QEvent::ToolTip, glyph);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QString("tip %1").arg(i));
        }
        EXPECT_EQ(g->itemAt(g->glyphRect(2).center()), -1);
        Tips tips;
        w.top.installEventFilter(&tips);
        hover(g, g->glyphRect(1).center().toPoint());
        hover(g, g->glyphRect(0).center().toPoint());
        hover(g, g->glyphRect(2).center().toPoint());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(g, &leave);
        w.top.removeEventFilter(&tips);
        EXPECT_EQ(tips.got, (QStringList{"help 1", "help 0", ""}));
        QToolTip::hideText();
        EXPECT_TRUE(toolTipGoes());
    }
}

TEST_F(Native, DisabledAndHiddenItemsAreDrawnAsTheStyleDrawsThem) {
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    const QImage hiddenBefore = grabbed(g, g->captionRect(2).toAlignedRect());
    g->setItemEnabled(0, false); // the chosen one: checked, disabled
    g->setItemEnabled(1, false);
    g->setItemVisible(2, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->value(), 1) << "the program's choice stays";
    EXPECT_EQ(grabbed(g, indicator(0)), styleIndicator(g, indicator(0), QStyle::State_On));
    EXPECT_EQ(grabbed(g, indicator(1)), styleIndicator(g, indicator(1), QStyle::State_Off));
    // The disabled caption in the palette's disabled text colour.
    const QImage caption = grabbed(g, g->captionRect(1).toAlignedRect());
    EXPECT_GT(pixelsNear(caption, g->palette().color(QPalette::Disabled, QPalette::WindowText)), 0);
    if (g->palette().color(QPalette::Disabled, QPalette::WindowText) !=
        g->palette().color(QPalette::Active, QPalette::WindowText)) {
        EXPECT_EQ(pixelsNear(caption, g->palette().color(QPalette::Active, QPalette::WindowText)),
                  0);
    }
    // The hidden item: its cell shows only the group's background.
    const QRect hidden = g->captionRect(2).toAlignedRect() | indicator(2);
    const QImage empty = grabbed(g, hidden);
    EXPECT_EQ(pixelsNear(empty, g->palette().color(QPalette::Window)),
              empty.width() * empty.height());
    EXPECT_NE(grabbed(g, g->captionRect(2).toAlignedRect()), hiddenBefore);

    // Clicks: the hidden item is not there, the disabled one takes none.
    EXPECT_EQ(g->itemAt(g->captionRect(2).center()), -1);
    EXPECT_EQ(g->itemAt(g->captionRect(1).center()), 1);
    QSignalSpy clicked(g, &QuorvelWidget::clicked);
    for (int i : {1, 2})
        QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(i).center().toPoint());
    EXPECT_EQ(g->value(), 1);
    EXPECT_EQ(clicked.count(), 0);
    g->setItemVisible(2, true);
    QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(2).center().toPoint());
    EXPECT_EQ(g->value(), 3);
}

TEST_F(Native, ADisabledItemsCaptionIsGreyedInBothLooks) {
    const QColor active = g->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor disabled = g->palette().color(QPalette::Disabled, QPalette::WindowText);
    ASSERT_NE(active, disabled) << "the style's palette greys disabled text";
    g->setItemEnabled(1, false);
    for (const auto look : {QuorvelWidget::Look::Native, QuorvelWidget::Look::Classic}) {
        SCOPED_TRACE(look == QuorvelWidget::Look::Native ? "native" : "classic");
        g->setLook(look);
        QCoreApplication::processEvents();
        const QImage off = grabbed(g, g->captionRect(1).toAlignedRect());
        const QImage on = grabbed(g, g->captionRect(2).toAlignedRect());
        EXPECT_GT(pixelsNear(off, disabled), 0);
        EXPECT_EQ(pixelsNear(off, active), 0);
        EXPECT_GT(pixelsNear(on, active), 0);
    }
}

TEST_F(Native, AnItemsIconIsDrawnBeforeItsCaption) {
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    const QRect cell = g->captionRect(1).toAlignedRect();
    const QImage before = grabbed(g, cell);
    g->setItemIcon(1, solidIcon(Qt::red));
    QCoreApplication::processEvents();
    QStyleOptionButton opt;
    opt.initFrom(g);
    const int side = g->style()->pixelMetric(QStyle::PM_ButtonIconSize, &opt, g);
    const qreal dpr = g->devicePixelRatioF();
    // The cells grew by the icon: the caption's box is measured again.
    const QRect now = g->captionRect(1).toAlignedRect();
    const QImage after = grabbed(g, now);
    // The whole icon, at the style's icon size, at the caption's leading edge: side x side
    // pixels, in device pixels `side * dpr` each way, or the whole number either side of it
    // where that is not whole (the icon then starts inside a device pixel).
    const int fewest = int(std::floor(side * dpr)), most = int(std::ceil(side * dpr));
    auto wholeIcon = [&](const QImage& img) {
        const int n = pixelsNear(img, Qt::red);
        return n >= fewest * fewest && n <= most * most;
    };
    EXPECT_TRUE(wholeIcon(after)) << pixelsNear(after, Qt::red);
    // At the caption's edge, as a radio button's label starts, give or take the fraction of a
    // pixel `cell` was rounded by.
    const QImage lead = grabbed(g, QRect(now.left() - 1, now.top(), side + 2, now.height()));
    EXPECT_TRUE(wholeIcon(lead)) << pixelsNear(lead, Qt::red);
    // The caption moved along by the icon: its first text pixel lies past it.
    auto firstInk = [&](const QImage& img) {
        const QColor text = g->palette().color(QPalette::WindowText);
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if (pixelsNear(img.copy(x, y, 1, 1), text) == 1) return x;
        return -1;
    };
    ASSERT_GE(firstInk(before), 0);
    EXPECT_GE(firstInk(after) - firstInk(before), qRound((side + 4) * dpr) - 1);
    // Disabled: the style's disabled icon, no longer pure red.
    g->setItemEnabled(1, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(pixelsNear(grabbed(g, now), Qt::red), 0);
    EXPECT_GT(pixelsNear(grabbed(g, now),
                         QColor(g->style()
                                    ->generatedIconPixmap(QIcon::Disabled,
                                                          solidIcon(Qt::red).pixmap(4, 4), &opt)
                                    .toImage()
                                    .pixelColor(1, 1))),
              0);
    // A caption that no longer fits beside the icon is elided to the room left.
    g->setItemEnabled(1, true);
    g->setCaptions({"One", "Considerably longer than its cell", "Three"});
    g->resize(g->sizeHint()); // the cells widened to the caption
    QCoreApplication::processEvents();
    const QImage elided = grabbed(g, g->captionRect(1).toAlignedRect());
    EXPECT_TRUE(wholeIcon(elided)) << pixelsNear(elided, Qt::red);
    // Nothing drawn over the icon, and the caption's last two pixels stay clear of text, up to
    // the device pixels the next item's indicator touches. (The caption's rectangle lies on the
    // device pixel grid, `cell` and the indicator on whole pixels: at some scales the indicator
    // starts a fraction of a pixel before the caption ends.)
    const QRectF caption = g->captionRect(1);
    const qreal end = std::min<qreal>(caption.right(), indicator(2).left());
    const QImage shot = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage last = shot.copy(
        QRect(QPoint(qRound((caption.right() - 2) * dpr), qRound(caption.top() * dpr)),
              QPoint(int(std::floor(end * dpr)) - 1, qRound(caption.bottom() * dpr) - 1)));
    ASSERT_GT(last.width(), 0);
    EXPECT_EQ(pixelsNear(last, g->palette().color(QPalette::Window)), last.width() * last.height());
    g->setItemIcon(1, QIcon());
    QCoreApplication::processEvents();
    EXPECT_EQ(pixelsNear(grabbed(g, now), Qt::red), 0);
}

} // namespace
} // namespace quorvel::qttest
