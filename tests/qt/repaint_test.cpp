// Repaint requests deferred to the next turn of the event loop, against requests made at each
// change: random operation sequences on a shown widget, run once each way from the same seed.
// After every step both runs must agree on the control's state, the whole scene, the heard,
// and what the window shows; and what the window shows must be what a full paint gives.
#include <QPaintEvent>

#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "qt/widget_private.h"
#include "support.h"
#include "qt/seams.h"

namespace quorvel::qttest {
namespace {

std::string describe(const host::Child& c) {
    const host::RectF b = c.bounds();
    std::ostringstream out;
    out << b.left << ',' << b.top << ',' << b.width << ',' << b.height << ' ' << c.Visible()
        << c.Enabled();
    return out.str();
}

// Everything the control shows and knows, as text.
std::string state(const QuorvelWidget& g) {
    const Quorvel& q = g.control();
    std::ostringstream out;
    out << "value " << g.value() << " current " << q.CurrentItem() << " focus " << q.FocusItem()
        << " size " << g.width() << 'x' << g.height() << '\n';
    const host::Frame& f = q.Frame1();
    out << "frame " << describe(f) << ' ' << f.Caption() << ' ' << f.BorderStyle() << f.Appearance()
        << ' ' << f.BackColor() << ' ' << f.ForeColor() << '\n';
    for (int i = 0; i < q.Label1().UBoundPlusOne(); ++i) {
        if (!q.Label1().exists(i)) continue;
        const host::Label& l = q.Label1()[i];
        out << i << ' ' << describe(q.Image1()[i]) << ' ' << describe(q.Image2()[i]) << ' '
            << describe(q.Image3()[i]) << ' ' << describe(l) << ' ' << l.Caption() << ' '
            << l.BorderStyle() << '\n';
    }
    return out.str();
}

struct Step {
    std::string what;
    std::string state;
    std::vector<std::string> heard;
    QImage screen;
};

// One run of `steps` random operations from `seed`; every step's outcome.
std::vector<Step> run(unsigned seed, int steps) {
    Window w;
    QuorvelWidget* g = w.group;
    makeGrid(g, 3, 4, "a;b;c;d;e;f;g;h;i;j;k;l;");
    g->resize(300, 90);
    std::vector<std::string> heard;
    QObject::connect(g, &QuorvelWidget::valueChanged,
                     [&](int v) { heard.push_back("valueChanged " + std::to_string(v)); });
    QObject::connect(g, &QuorvelWidget::checkedIndexChanged,
                     [&](int i) { heard.push_back("checkedIndexChanged " + std::to_string(i)); });
    QObject::connect(g, &QuorvelWidget::clicked, [&] { heard.push_back("clicked"); });
    QObject::connect(g, &QuorvelWidget::error, [&](int code, const QString& where) {
        heard.push_back("error " + std::to_string(code) + " " + where.toStdString());
    });
    QObject::connect(g, &QuorvelWidget::propertyChanged, [&](const QString& name) {
        heard.push_back("propertyChanged " + name.toStdString());
    });
    // What the window shows, and a full paint of the widget.
    auto screen = [&] { return shownOnScreen(g); };
    auto full = [&] { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QCoreApplication::processEvents();

    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const QString titles[] = {"Group", "A title wider than the whole frame is", ""};
    const QString lists[] = {"a;b;c;d;e;f;g;h;i;j;k;l;", "Uno;Dos;Tres;Cuatro;", "x;;y;"};
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                            Qt::Key_Home, Qt::Key_End,   Qt::Key_Enter, Qt::Key_Delete};
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"setValue", [&] { g->setValue(pick(-1, g->rows() * g->cols() + 1)); }},
        {"setValue by name",
         [&] { g->setControlProperty("Value", pick(0, g->rows() * g->cols())); }},
        {"two setValue in one turn",
         [&] {
             g->setValue(1);
             g->setValue(g->rows() * g->cols());
         }},
        {"click an item",
         [&] {
             const int i = pick(0, g->rows() * g->cols() - 1);
             QTest::mouseClick(g, Qt::LeftButton, {}, g->captionRect(i).center().toPoint());
         }},
        {"key", [&] { QTest::keyClick(g, keys[pick(0, 7)]); }},
        {"focus in or out",
         [&] { (pick(0, 1) ? static_cast<QWidget*>(g) : w.other)->setFocus(Qt::TabFocusReason); }},
        {"title", [&] { g->setCaption(titles[pick(0, 2)]); }},
        {"captions",
         [&] {
             g->setCaptionNames(lists[pick(0, 2)]);
             g->captionsEdit();
         }},
        {"item enabled", [&] { g->setItemEnabled(pick(0, 11), pick(0, 1)); }},
        {"item visible", [&] { g->setItemVisible(pick(0, 11), pick(0, 1)); }},
        {"grid",
         [&] {
             g->setRows(pick(1, 4));
             g->setCols(pick(1, 4));
         }},
        {"gaps",
         [&] {
             g->setControlProperty("X_Distance", pick(-200, 300));
             g->setControlProperty("Y_Distance", pick(-100, 200));
         }},
        {"resize", [&] { g->resize(pick(60, 400), pick(20, 200)); }},
        {"enabled", [&] { g->setEnabled(pick(0, 1)); }},
        {"border",
         [&] {
             g->setBorderStyle(pick(0, 1) ? QuorvelWidget::BorderStyle::Single
                                          : QuorvelWidget::BorderStyle::NoBorder);
         }},
        {"auto align", [&] { g->setAutoAlign(pick(0, 1)); }},
        {"colours",
         [&] {
             g->setBackColor(pick(0, 1) ? QColor(200, 230, 255) : QColor(255, 255, 255));
             g->setForeColor(pick(0, 1) ? QColor(120, 0, 0) : QColor(0, 0, 0));
         }},
        {"look",
         [&] {
             g->setLook(pick(0, 1) ? QuorvelWidget::Look::Native : QuorvelWidget::Look::Classic);
         }},
        {"direction",
         [&] { g->setLayoutDirection(pick(0, 3) == 0 ? Qt::RightToLeft : Qt::LeftToRight); }},
        {"hidden and changed",
         [&] {
             g->hide();
             g->setValue(pick(0, g->rows() * g->cols()));
             g->show();
         }},
        {"many changes in one turn",
         [&] {
             for (int k = 0; k < 40; ++k)
                 g->setValue(k % (g->rows() * g->cols()) + 1);
             g->setControlProperty("X_Distance", pick(0, 150));
         }},
    };

    std::vector<Step> out;
    for (int s = 0; s < steps; ++s) {
        const auto& [what, apply] =
            operations[static_cast<size_t>(pick(0, static_cast<int>(operations.size()) - 1))];
        heard.clear();
        apply();
        // One turn of the event loop paints what changed, as with requests made at once.
        QCoreApplication::processEvents();
        const QImage shown = screen();
        EXPECT_TRUE(shown == full()) << "seed " << seed << " step " << s << ": " << what
                                     << (quorvel::qt::deferredRepaints() ? " (deferred)" : "");
        out.push_back({what, state(*g), heard, shown});
    }
    return out;
}

TEST(DeferredRepaints, RandomSequencesShowWhatImmediateRequestsShow) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        quorvel::qt::setDeferredRepaints(false);
        const std::vector<Step> reference = run(seed, 40);
        quorvel::qt::setDeferredRepaints(true);
        const std::vector<Step> deferred = run(seed, 40);
        ASSERT_EQ(reference.size(), deferred.size());
        for (size_t s = 0; s < reference.size(); ++s) {
            const Step& a = reference[s];
            const Step& b = deferred[s];
            ASSERT_EQ(a.what, b.what);
            EXPECT_EQ(a.state, b.state) << "seed " << seed << " step " << s << ": " << a.what;
            EXPECT_EQ(a.heard, b.heard) << "seed " << seed << " step " << s << ": " << a.what;
            EXPECT_TRUE(a.screen == b.screen) << "seed " << seed << " step " << s << ": " << a.what;
        }
    }
}

TEST(DeferredRepaints, AChangeAsksForNoRepaintUntilTheEventLoop) {
    Window w;
    QuorvelWidget* g = w.group;
    makeGrid(g, 2, 3, "A;B;C;D;E;F;");
    g->resize(210, 70);
    g->setValue(5);
    QCoreApplication::processEvents();
    PaintSpy spy(g);

    // Item 1 selected instead of item 4: nothing painted yet, then both glyphs in one paint at
    // the next turn of the event loop.
    g->setValue(2);
    EXPECT_TRUE(spy.regions.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.regions.size(), 1u);
    const QRegion painted = spy.regions.front();
    for (int changed : {1, 4})
        EXPECT_TRUE((QRegion(g->glyphRect(changed).toAlignedRect()) - painted).isEmpty())
            << "glyph " << changed;
    EXPECT_FALSE(painted.intersects(g->glyphRect(0).toAlignedRect()));

    // A grab before the event loop turns shows the change, and the window still gets it.
    spy.regions.clear();
    g->setValue(1);
    const QImage grabbed = g->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grabbed == g->grab().toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(shownOnScreen(g) == grabbed);
}

TEST(DeferredRepaints, AClickOnANeighbourIsPaintedAsOneRectangle) {
    Window w;
    QuorvelWidget* g = w.group;
    makeGrid(g, 2, 3, "A;B;C;D;E;F;");
    g->resize(210, 70);
    g->setValue(1);
    g->setFocus(Qt::OtherFocusReason);
    const QPoint at = g->captionRect(1).center().toPoint();
    QTest::mouseMove(g, at);
    QCoreApplication::processEvents();
    PaintSpy spy(g);

    // Item 1 pressed and chosen in place of item 0 beside it: the two items' glyphs and
    // captions change, asked for as one rectangle at a whole device pixel ratio, and nothing
    // of the items in the column beyond (a pressed item's request reaches two pixels past its
    // cell, into the row below).
    QTest::mouseClick(g, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    ASSERT_EQ(g->value(), 2);
    ASSERT_EQ(spy.regions.size(), 1u);
    const QRegion painted = spy.regions.front();
    for (int changed : {0, 1}) {
        EXPECT_TRUE((QRegion(g->glyphRect(changed).toAlignedRect()) - painted).isEmpty())
            << "glyph " << changed;
        EXPECT_TRUE((QRegion(g->captionRect(changed).toAlignedRect()) - painted).isEmpty())
            << "caption " << changed;
    }
    const qreal dpr = g->devicePixelRatioF();
    if (dpr == std::floor(dpr)) {
        EXPECT_EQ(painted.rectCount(), 1);
    }
    for (int untouched : {2, 5}) {
        EXPECT_FALSE(painted.intersects(g->glyphRect(untouched).toRect())) << "glyph " << untouched;
        EXPECT_FALSE(painted.intersects(g->captionRect(untouched).toRect()))
            << "caption " << untouched;
    }
    EXPECT_TRUE(shownOnScreen(g) == g->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace quorvel::qttest
