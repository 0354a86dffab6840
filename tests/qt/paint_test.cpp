// What the widget paints, sampled at the pixels the scene gives; and how it follows sizes.
// Also run at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include <QPaintEvent>

#include <functional>
#include <utility>

#include "qtgui/resources/pictures.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// A grab of the widget, read at logical pixel positions.
struct Grab {
    QImage image;
    qreal dpr;
    explicit Grab(QWidget* w) : image(w->grab().toImage()), dpr(image.devicePixelRatio()) {}
    QColor at(QPointF logical) const {
        return image.pixel(int(logical.x() * dpr), int(logical.y() * dpr));
    }
    // Pixel (px, py) of a 14 x 14 glyph picture drawn stretched over `square`.
    QColor glyph(const QRectF& square, int px, int py) const {
        const qreal s = square.width() * dpr / 14;
        return image.pixel(int(std::round(square.left() * dpr) + (px + 0.5) * s),
                           int(std::round(square.top() * dpr) + (py + 0.5) * s));
    }
    // The device pixel (x, y).
    QColor device(int x, int y) const { return image.pixel(x, y); }
    // The device pixels of `r`, whose edges lie on the device pixel grid.
    QRect pixels(const QRectF& r) const {
        return {QPoint(qRound(r.left() * dpr), qRound(r.top() * dpr)),
                QPoint(qRound(r.right() * dpr) - 1, qRound(r.bottom() * dpr) - 1)};
    }
    // The device pixel nearest the middle of `r`: a picture stretched over `r` shows its own
    // middle there, however smoothly it was scaled.
    QColor middle(const QRectF& r) const {
        return image.pixel(int(r.center().x() * dpr), int(r.center().y() * dpr));
    }
    // Whether some pixel in `r` has the colour `c`.
    bool has(const QRectF& r, const QColor& c) const { return hasNear(r, c, 0); }
    // Whether some pixel in `r` is within `levels` of `c` in each of red, green and blue.
    bool hasNear(const QRectF& r, const QColor& c, int levels) const {
        const QRect d(QPoint(int(r.left() * dpr), int(r.top() * dpr)),
                      QPoint(int(r.right() * dpr) - 1, int(r.bottom() * dpr) - 1));
        for (int y = d.top(); y <= d.bottom(); ++y)
            for (int x = d.left(); x <= d.right(); ++x)
                if (near(image.pixel(x, y), c, levels)) return true;
        return false;
    }
    static bool near(const QColor& a, const QColor& b, int levels) {
        return std::abs(a.red() - b.red()) <= levels && std::abs(a.green() - b.green()) <= levels &&
               std::abs(a.blue() - b.blue()) <= levels;
    }
};

// How far a smoothed edge may stray from its colour: at some scale factors (1.1, 2.25, 2.5) no
// device pixel lies wholly on a one-pixel outline or on a text stroke.
constexpr int kSmoothed = 16;

// Colours compared as 8-bit RGB, as a grab holds them.
QColor pictureColor(host::Picture p, int x, int y) {
    return resources::image(p).pixel(x, y);
}

// A line one pixel wide, in device pixels: whole ones, as near one logical pixel as they come
// (1 at a scale of 1.25, 2 at 1.5 and 2, 3 at 3).
int lineDevicePixels(qreal dpr) {
    return std::max(1, qRound(dpr));
}

// 2 rows of 3, item 4 selected, the control 210 x 70 pixels.
class Paint : public ::testing::Test {
protected:
    Paint() {
        g->setLook(QuorvelWidget::Look::Classic);
        makeGrid(g, 2, 3, "A;B;C;D;E;F;");
        g->resize(210, 70);
        g->setValue(5);
        QCoreApplication::processEvents();
    }
    QColor palette(QPalette::ColorRole role) const { return g->palette().color(role).rgb(); }

    Window w;
    QuorvelWidget* g = w.group;
};

TEST_F(Paint, SelectedGlyphFocusMarkAndBackground) {
    w.focusGroup(); // the mark goes on the current item, 4
    const Grab shot(g);
    // The dot in the middle of the selected glyph (the picture's middle 2 x 2 pixels and those
    // around them), and the light middle of an unselected one.
    EXPECT_EQ(shot.middle(g->glyphRect(4)), pictureColor(host::Picture::GlyphSelected, 6, 6));
    EXPECT_EQ(shot.middle(g->glyphRect(0)), pictureColor(host::Picture::GlyphUnselected, 6, 6));
    ASSERT_NE(pictureColor(host::Picture::GlyphSelected, 6, 6),
              pictureColor(host::Picture::GlyphUnselected, 6, 6));
    // The mark: a single line around caption 4 in the caption's colour, its edge's outermost
    // device pixels, as thick on every side; inside it the background (the text starts two
    // pixels in). Caption 3 has none.
    const QRect marked = shot.pixels(g->captionRect(4));
    const QRect plain = shot.pixels(g->captionRect(3));
    const QColor text = palette(QPalette::WindowText);
    const QColor face = palette(QPalette::Button); // the default BackColor, the button face
    const int line = lineDevicePixels(shot.dpr);
    const int cx = marked.center().x(), cy = marked.center().y();
    for (int k = 0; k < line; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shot.device(cx, marked.top() + k), text);
        EXPECT_EQ(shot.device(marked.left() + k, cy), text);
        EXPECT_EQ(shot.device(marked.right() - k, cy), text);
        EXPECT_EQ(shot.device(cx, marked.bottom() - k), text);
    }
    EXPECT_EQ(shot.device(marked.left() + line, cy), face);
    EXPECT_EQ(shot.device(marked.left() + line, marked.bottom() - line), face);
    EXPECT_EQ(shot.device(plain.center().x(), plain.top()), face);
    // Inside the frame beside the last column.
    EXPECT_EQ(shot.at({205, 40}), face);
}

TEST_F(Paint, EveryGlyphIsDrawnAtOneSize) {
    // The glyph squares lie on the device pixel grid: at a fractional scale their edges round
    // a device pixel apart from one item to the next (17 or 18 device pixels at 1.25). The
    // picture keeps the image's own size all the same, 14 pixels at 96 dpi: every unselected
    // glyph shows the same device pixels from its corner on.
    const Grab shot(g);
    const host::RectF own = g->control().Image1()[0].bounds();
    const QSize side(qRound(own.width / 15 * shot.dpr), qRound(own.height / 15 * shot.dpr));
    auto picture = [&](int i) {
        const QRectF r = g->glyphRect(i);
        return shot.image.copy(
            QRect(QPoint(qRound(r.left() * shot.dpr), qRound(r.top() * shot.dpr)), side));
    };
    for (int i : {1, 2, 3, 5})
        EXPECT_EQ(picture(i), picture(0)) << "item " << i;
}

TEST_F(Paint, FrameColoursBorderAndTitle) {
    g->setCaption("Group");
    g->setForeColor(QColor(255, 0, 0));
    g->setBackColor(QColor(0, 0, 255));
    const QColor red(255, 0, 0), blue(0, 0, 255);
    Grab shot(g);
    EXPECT_EQ(shot.at({205, 40}), blue);
    // The etched border: a shadow line, a highlight line inside it, each a line's device pixels
    // from the left edge in; then the inside.
    const int line = lineDevicePixels(shot.dpr);
    const int y = int(40 * shot.dpr);
    for (int k = 0; k < line; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(shot.device(k, y), palette(QPalette::Dark));
        EXPECT_EQ(shot.device(line + k, y), palette(QPalette::Light));
    }
    EXPECT_EQ(shot.device(2 * line, y), blue);
    // The title is drawn in ForeColor; the captions keep their own colour.
    EXPECT_TRUE(shot.has(QRectF(0, 0, 60, 15), red));
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(shot.has(g->captionRect(i), red)) << "caption " << i;
    // The surface below the frame is not the group's.
    EXPECT_NE(shot.at({100, 68}), blue);

    g->setAppearance(QuorvelWidget::Appearance::Flat); // flat: one line, nothing inside it
    shot = Grab(g);
    for (int k = 0; k < line; ++k)
        EXPECT_NE(shot.device(k, y), blue) << k;
    EXPECT_EQ(shot.device(line, y), blue);

    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder); // no border and no title
    shot = Grab(g);
    EXPECT_EQ(shot.at({0, 60}), blue);
    EXPECT_FALSE(shot.has(g->frameRect(), red));
}

TEST_F(Paint, DisabledLook) {
    const QColor enabledText = palette(QPalette::WindowText);
    EXPECT_TRUE(Grab(g).hasNear(g->captionRect(0), enabledText, kSmoothed));
    g->setEnabled(false);
    const Grab shot(g);
    // The disabled glyph everywhere, the selected item's too: an outline with a clear centre.
    const QColor face = palette(QPalette::Button);
    EXPECT_EQ(shot.glyph(g->glyphRect(4), 6, 6), face);
    EXPECT_EQ(shot.glyph(g->glyphRect(0), 6, 6), face);
    EXPECT_TRUE(Grab::near(shot.glyph(g->glyphRect(0), 0, 6),
                           pictureColor(host::Picture::GlyphDisabled, 0, 6), kSmoothed));
    // The captions in the disabled text colour, not in the enabled one.
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(shot.hasNear(g->captionRect(i), enabledText, kSmoothed)) << "caption " << i;
}

// A disabled item shows the disabled glyph, the one a program chose (item 4) as the others: the
// picture's clear centre where the selected glyph has its dot.
TEST_F(Paint, ADisabledItemShowsTheDisabledGlyphChosenOrNot) {
    g->setItemEnabled(4, false);
    g->setItemEnabled(0, false);
    QCoreApplication::processEvents();
    ASSERT_EQ(g->value(), 5);
    const Grab shot(g);
    const QColor face = palette(QPalette::Button);
    for (int i : {4, 0}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shot.glyph(g->glyphRect(i), 6, 6), face);
        EXPECT_TRUE(Grab::near(shot.glyph(g->glyphRect(i), 0, 6),
                               pictureColor(host::Picture::GlyphDisabled, 0, 6), kSmoothed));
    }
    // Enabled again, the choice shows.
    g->setItemEnabled(4, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(Grab(g).middle(g->glyphRect(4)), pictureColor(host::Picture::GlyphSelected, 6, 6));
}

TEST_F(Paint, ItemsOutsideTheFrameAreCutOff) {
    // 40 pixels of frame: the second row's glyphs (33 to 47) reach below it.
    g->resize(210, 43);
    ASSERT_LE(g->frameRect().bottom(), 41);
    ASSERT_GT(g->glyphRect(3).bottom(), 45);
    const Grab shot(g);
    const qreal x = g->glyphRect(3).center().x();
    EXPECT_EQ(shot.at({x, 42}), shot.at({205, 42})) << "the strip below the frame is bare";
    EXPECT_EQ(shot.glyph(g->glyphRect(3), 6, 3),
              pictureColor(host::Picture::GlyphUnselected, 6, 3));
}

TEST_F(Paint, ACaptionIsCutOffAtItsEdge) {
    // A caption far wider than its cell stops at the cell's end, short of the next glyph.
    g->setCaptionNames("WWWWWWWWWWWWWWWWWWWW;B;C;D;E;F;");
    g->captionsEdit();
    const QRectF caption = g->captionRect(0);
    const QRectF gap(caption.right(), caption.top(), g->glyphRect(1).left() - caption.right(),
                     caption.height());
    ASSERT_GE(gap.width(), 2);
    const Grab shot(g);
    const QColor text = palette(QPalette::WindowText);
    EXPECT_TRUE(shot.has(caption, text));
    EXPECT_FALSE(shot.has(gap, text));
}

TEST_F(Paint, ChangesRepaintOnlyWhatChanged) {
    // Every paint region after the first full paint, recorded.
    PaintSpy spy(g);
    g->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.regions.empty(); }));
    spy.regions.clear();

    g->setValue(2); // item 1 selected instead of item 4: their glyphs change
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.regions.empty(); }));
    QCoreApplication::processEvents();
    ASSERT_EQ(spy.regions.size(), 1u) << "the changes are painted together";
    const QRegion painted = spy.regions.front();
    auto covers = [&](const QRectF& r) { return (QRegion(r.toAlignedRect()) - painted).isEmpty(); };
    EXPECT_TRUE(covers(g->glyphRect(1)));
    EXPECT_TRUE(covers(g->glyphRect(4)));
    for (int untouched : {0, 2, 3, 5}) {
        EXPECT_FALSE(painted.intersects(g->glyphRect(untouched).toRect())) << "glyph " << untouched;
        EXPECT_FALSE(painted.intersects(g->captionRect(untouched).toRect()))
            << "caption " << untouched;
    }
}

TEST_F(Paint, TheScreenShowsWhatAFullPaintShows) {
    // After each change only what changed is repainted; what the window then shows must be
    // what painting everything again gives, also for changes made while hidden.
    auto full = [&] { return g->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    auto screen = [&] { return shownOnScreen(g); };
    auto settle = [] {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    };
    w.focusGroup();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first and last selected in turn", [&] { g->setValue(1), settle(), g->setValue(6); }},
        {"the focus mark moved", [&] { QTest::keyClick(g, Qt::Key_Left); }},
        {"every caption changed",
         [&] { g->setCaptionNames("Uno;Dos;Tres;Cuatro;Cinco;Seis;"), g->captionsEdit(); }},
        {"changed while hidden",
         [&] {
             g->hide();
             settle();
             g->setValue(3);
             g->setCaptionNames("a;b;c;d;e;f;");
             g->captionsEdit();
             settle();
             g->show();
         }},
        // The frame's look changed while hidden is painted at the show; changed back after
        // it, the frame is repainted again.
        {"the group's colour changed while hidden, then back",
         [&] {
             const QColor was = g->backColor();
             g->hide();
             settle();
             g->setBackColor(QColor(40, 90, 160));
             g->show();
             settle();
             g->setBackColor(was);
         }},
        {"moved while its window is hidden",
         [&] {
             w.top.hide();
             g->setControlProperty("Y_Distance", 60);
             g->setValue(2);
             w.top.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.top));
         }},
        {"items moved", [&] { g->setControlProperty("X_Distance", 150); }},
        {"more items", [&] { g->setRows(3), g->setCols(4); }},
        {"fewer items", [&] { g->setRows(1), g->setCols(2); }},
        {"disabled", [&] { g->setEnabled(false); }},
        {"enabled", [&] { g->setEnabled(true); }},
        {"smaller", [&] { g->resize(150, 40); }},
        // A resize by the container repaints only the frame's far edges.
        {"wider and taller", [&] { g->resize(235, 95); }},
        {"narrower, same height", [&] { g->resize(225, 95); }},
        {"a title wider than the frame, then narrower",
         [&] {
             g->setCaption("A title wider than the whole frame is");
             settle();
             g->resize(180, 95);
         }},
        {"lower and wider", [&] { g->resize(238, 60); }},
        // Mirrored, the scene moves with the width.
        {"right to left, narrower",
         [&] {
             g->setLayoutDirection(Qt::RightToLeft);
             settle();
             g->resize(200, 60);
         }},
        {"right to left, wider", [&] { g->resize(230, 70); }},
    };
    for (const auto look : {QuorvelWidget::Look::Classic, QuorvelWidget::Look::Native}) {
        g->setLook(look);
        g->setLayoutDirection(Qt::LeftToRight);
        g->setCaption("Group");
        g->resize(210, 70);
        settle();
        for (const auto& [what, apply] : steps) {
            apply();
            settle();
            EXPECT_TRUE(screen() == full())
                << what << (look == QuorvelWidget::Look::Native ? " (native)" : " (classic)");
        }
    }
}

// ---- sizes ----------------------------------------------------------------------------------

class Geometry : public ::testing::Test {
protected:
    Geometry() { EXPECT_EQ(g->logicalDpiX(), 96) << "the sizes below are for 96 dpi"; }
    host::RectF frame() const {
        const host::Frame& f = g->control().Frame1();
        return {f.Left(), f.Top(), f.Width(), f.Height()};
    }
    QSizeF controlSize() const {
        const host::UserControl& uc = g->control().userControl();
        return {uc.Width(), uc.Height()};
    }
    // The control's own cells and design size, in twips.
    Window w{nullptr, QuorvelWidget::Look::Classic};
    QuorvelWidget* g = w.group;
};

TEST_F(Geometry, ANewControlHasTheDesignSize) {
    EXPECT_EQ(controlSize(), QSizeF(2100, 645));
    EXPECT_EQ(g->size(), QSize(140, 43));
    EXPECT_EQ(frame(), (host::RectF{0, 0, 2100, 595}));
}

TEST_F(Geometry, AResizeKeepsTheFrameFitted) {
    g->resize(300, 100);
    EXPECT_EQ(controlSize(), QSizeF(4500, 1500));
    EXPECT_EQ(frame(), (host::RectF{0, 0, 4500, 1450}));
    g->resize(3, 3); // lower than the 50 twips below the frame
    EXPECT_EQ(controlSize(), QSizeF(45, 45));
    EXPECT_EQ(frame(), (host::RectF{0, 0, 45, 0}));
}

TEST_F(Geometry, AutoAlignSizesTheWidget) {
    g->setAutoAlign(true);
    // 2010 x 550 twips: the widget rounds to pixels, the control keeps its twips.
    EXPECT_EQ(controlSize(), QSizeF(2010, 550));
    EXPECT_EQ(g->size(), QSize(134, 37));
    EXPECT_EQ(g->sizeHint(), QSize(134, 37));
    EXPECT_EQ(g->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder);
    EXPECT_EQ(controlSize(), QSizeF(2000, 250));
    EXPECT_EQ(g->size(), QSize(133, 17));
    EXPECT_EQ(frame(), (host::RectF{0, 0, 2000, 200}));

    // In a layout the auto-aligned widget keeps its size.
    auto* box = new QVBoxLayout(&w.top);
    box->addWidget(g);
    box->addStretch();
    w.top.resize(400, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(g->size(), QSize(133, 17));
    EXPECT_EQ(controlSize(), QSizeF(2000, 250));
}

} // namespace
} // namespace quorvel::qttest
