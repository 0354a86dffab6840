// Real mouse events on the widget: items take clicks, the frame takes nothing, the surface
// outside the frame relays its events to the container.
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <utility>

#include "support.h"

namespace quorvel::qttest {
namespace {

using Lines = std::vector<std::string>;

// 2 rows of 3 items A..F, 1000 twips a column; the control 3150 x 1050 twips (210 x 70 pixels
// at 96 dpi), so the frame covers 3150 x 1000 and the surface is the strip below it.
class Mouse : public ::testing::Test {
protected:
    Mouse() {
        makeGrid(w.group, 2, 3, "A;B;C;D;E;F;");
        w.group->resize(210, 70);
        QCoreApplication::processEvents();
    }
    QPoint caption(int i) const { return w.group->captionRect(i).center().toPoint(); }
    QPoint glyph(int i) const { return w.group->glyphRect(i).center().toPoint(); }
    // A point on the surface below the frame, and its position in twips.
    QPoint surface() const { return {20, 68}; }
    std::string surfaceTwips() const {
        const QPointF t = w.group->pixelsToTwips(surface());
        return QString("%1 %2").arg(t.x()).arg(t.y()).toStdString();
    }
    const Quorvel& q() const { return w.group->control(); }

    // The control's own cells, in twips.
    Window w{nullptr, QuorvelWidget::Look::Classic};
    EventLog log{w.group};
};

// A double-click as Qt delivers it: press, release, double-click, release.
void doubleClick(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

TEST_F(Mouse, ClickOnACaptionOrGlyphSelectsItsItem) {
    struct Case {
        bool onCaption;
        int item;
    };
    for (Case c : {Case{true, 4}, Case{false, 2}, Case{true, 0}, Case{false, 5}}) {
        QSignalSpy values(w.group, &QuorvelWidget::valueChanged);
        QTest::mouseClick(w.group, Qt::LeftButton, {},
                          c.onCaption ? caption(c.item) : glyph(c.item));
        EXPECT_EQ(w.group->value(), c.item + 1);
        EXPECT_EQ(log.take(), Lines{"Click"}) << "mouse events over an item are not relayed";
        ASSERT_EQ(values.count(), 1);
        EXPECT_EQ(values.at(0).at(0).toInt(), c.item + 1);
        EXPECT_TRUE(q().Image2()[c.item].Visible());
        EXPECT_EQ(marked(q()), std::vector<int>{c.item});
    }
    // Only one item looks selected.
    int selected = 0;
    for (int i = 0; i < 6; ++i)
        selected += q().Image2()[i].Visible() ? 1 : 0;
    EXPECT_EQ(selected, 1);
}

TEST_F(Mouse, TheFrameTakesNothing) {
    // The title band, and the gap between a glyph and its caption: the first whole pixel past
    // the glyph (whose edges lie on the device pixel grid, a fraction of a pixel at some scales).
    const QPoint gap(int(std::ceil(w.group->glyphRect(0).right())), 20);
    ASSERT_LT(gap.x(), w.group->captionRect(0).left());
    for (QPoint p : {QPoint(1, 1), gap}) {
        ASSERT_EQ(w.group->itemAt(p), -1);
        QTest::mouseClick(w.group, Qt::LeftButton, {}, p);
        doubleClick(w.group, p);
    }
    EXPECT_EQ(log.take(), Lines{});
    EXPECT_EQ(w.group->value(), 0);
}

TEST_F(Mouse, TheSurfaceRelaysItsEventsAndClicks) {
    QTest::mouseClick(w.group, Qt::LeftButton, {}, surface());
    // Its Click is the selection step: the current item (0 on a fresh control) is selected.
    EXPECT_EQ(log.take(),
              (Lines{"MouseDown 1 0 " + surfaceTwips(), "MouseUp 1 0 " + surfaceTwips(), "Click"}));
    EXPECT_EQ(w.group->value(), 1);

    // Other buttons and the modifiers; only the left button clicks.
    QTest::mouseClick(w.group, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, surface());
    QTest::mouseClick(w.group, Qt::MiddleButton, Qt::AltModifier, surface());
    EXPECT_EQ(log.take(),
              (Lines{"MouseDown 2 3 " + surfaceTwips(), "MouseUp 2 3 " + surfaceTwips(),
                     "MouseDown 4 4 " + surfaceTwips(), "MouseUp 4 4 " + surfaceTwips()}));
}

TEST_F(Mouse, DoubleClicks) {
    doubleClick(w.group, surface());
    const std::string at = " 1 0 " + surfaceTwips();
    EXPECT_EQ(log.take(),
              (Lines{"MouseDown" + at, "MouseUp" + at, "Click", "DblClick", "MouseUp" + at}));

    // On an item: one click, no DblClick. With ClearValue, the second press does not clear.
    w.group->setClearValue(true);
    doubleClick(w.group, caption(3));
    EXPECT_EQ(log.take(), Lines{"Click"});
    EXPECT_EQ(w.group->value(), 4);
}

TEST_F(Mouse, MovesOverTheSurfaceOnlyAndWhileItHoldsTheMouse) {
    hover(w.group, caption(1));
    hover(w.group, surface());
    EXPECT_EQ(log.take(), Lines{"MouseMove 0 0 " + surfaceTwips()});

    // Pressed on the surface, the surface keeps the mouse over the items and the release there
    // is no click.
    QTest::mousePress(w.group, Qt::LeftButton, {}, surface());
    QMouseEvent move(QEvent::MouseMove, QPointF(caption(1)),
                     w.group->mapToGlobal(QPointF(caption(1))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.group, &move);
    QTest::mouseRelease(w.group, Qt::LeftButton, {}, caption(1));
    const QPointF t = w.group->pixelsToTwips(caption(1));
    const std::string over = QString(" %1 %2").arg(t.x()).arg(t.y()).toStdString();
    EXPECT_EQ(log.take(), (Lines{"MouseDown 1 0 " + surfaceTwips(), "MouseMove 1 0" + over,
                                 "MouseUp 1 0" + over}));
    EXPECT_EQ(w.group->value(), 0);

    // Pressed on one item and released on another: no click.
    QTest::mousePress(w.group, Qt::LeftButton, {}, caption(1));
    QTest::mouseRelease(w.group, Qt::LeftButton, {}, caption(2));
    EXPECT_EQ(log.take(), Lines{});
    EXPECT_EQ(w.group->value(), 0);
}

TEST_F(Mouse, AHandlerChangesTheArgumentsTheSignalsReport) {
    // The handler changes the control's own storage; the signal reports what it left.
    struct Swap : QuorvelEventHandler {
        void mouseDown(QuorvelMouseEvent& e) override {
            e.button = 2;
            e.x = 150; // 10 pixels
        }
    } swap;
    w.group->setEventHandler(&swap);
    QSignalSpy downs(w.group, &QuorvelWidget::mouseDown);
    QTest::mousePress(w.group, Qt::LeftButton, {}, surface());
    QTest::mouseRelease(w.group, Qt::LeftButton, {}, surface());
    w.group->setEventHandler(nullptr);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::RightButton));
    EXPECT_DOUBLE_EQ(downs.at(0).at(2).toPointF().x(), 10.0);
    EXPECT_DOUBLE_EQ(downs.at(0).at(2).toPointF().y(), surface().y());
}

TEST_F(Mouse, ItemsAreFoundWhereverTheGridPutsThem) {
    // Each step adds, removes or moves items; then every caption and glyph is found as its
    // own item, and a click on the last caption selects the last item.
    QuorvelWidget* g = w.group;
    g->resize(470, 270);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as made", [] {}},
        {"more items", [g] { g->setRows(4), g->setCols(5); }},
        {"narrower columns", [g] { g->setControlProperty("ColWidth", 700); }},
        {"spaced out",
         [g] {
             g->setControlProperty("X_Distance", 200), g->setControlProperty("Y_Distance", 100);
         }},
        {"no border: the grid at the frame's corner",
         [g] { g->setBorderStyle(QuorvelWidget::BorderStyle::NoBorder); }},
        {"captions further from their glyphs", [g] { g->setControlProperty("Left_Title", 150); }},
        {"fewer items", [g] { g->setRows(1), g->setCols(2); }},
        {"more again, elsewhere",
         [g] {
             g->setBorderStyle(QuorvelWidget::BorderStyle::Single), g->setRows(3), g->setCols(3);
         }},
        {"a frame that moves", [g] { g->setAutoAlign(true); }},
        // Hidden, the widget watches no change: what it finds must follow them all the same.
        {"moved while hidden",
         [g] {
             g->hide();
             g->setControlProperty("X_Distance", 350), g->setRows(2);
             g->show();
         }},
        {"moved while its window is hidden",
         [this, g] {
             w.top.hide();
             g->setControlProperty("Y_Distance", 250), g->setCols(4);
             w.top.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.top));
         }},
    };
    for (const auto& [what, apply] : steps) {
        apply();
        QCoreApplication::processEvents();
        const int n = g->rows() * g->cols();
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(g->itemAt(g->captionRect(i).center()), i) << what << ": caption " << i;
            EXPECT_EQ(g->itemAt(g->glyphRect(i).center()), i) << what << ": glyph " << i;
        }
        QTest::mouseClick(g, Qt::LeftButton, {}, caption(n - 1));
        EXPECT_EQ(g->value(), n) << what;
    }
}

TEST_F(Mouse, OverlappingItemsTheLaterOnTop) {
    // Columns 600 twips apart but 1000 wide: item 1's glyph lies on item 0's caption.
    w.group->setControlProperty("X_Distance", -400);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.group->captionRect(0).contains(w.group->glyphRect(1).center()));
    EXPECT_EQ(w.group->itemAt(glyph(1)), 1);
    QTest::mouseClick(w.group, Qt::LeftButton, {}, glyph(1));
    EXPECT_EQ(w.group->value(), 2);
    // Rows 100 twips apart but 300 high: the second row's captions lie on the first row's.
    w.group->setControlProperty("Y_Distance", -200);
    QCoreApplication::processEvents();
    const QPointF below = w.group->captionRect(3).topLeft() + QPointF(20, 1);
    ASSERT_TRUE(w.group->captionRect(0).contains(below));
    EXPECT_EQ(w.group->itemAt(below), 3);
}

TEST_F(Mouse, ADisabledControlTakesNoClicks) {
    w.group->setEnabled(false);
    QTest::mouseClick(w.group, Qt::LeftButton, {}, caption(1));
    QTest::mouseClick(w.group, Qt::LeftButton, {}, surface());
    EXPECT_EQ(log.take(), Lines{});
    EXPECT_EQ(w.group->value(), 0);
}

} // namespace
} // namespace quorvel::qttest
