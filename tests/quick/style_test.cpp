// The style look beside its peer in the same window: a GroupBox with a Grid of RadioButtons,
// the same captions, choice and focus. The control's frame, laid out through the style's
// measures, holds the same pixels as the peer's, mirrored too. Run in every style and theme
// (QT_QUICK_CONTROLS_STYLE and the themes' variables, set by the test's registration).
#include <QImage>

#include "support.h"

namespace quorvel::quicktest {
namespace {

QByteArray sideBySide(bool mirrored) {
    return R"(
import QtQuick
import QtQuick.Controls
import Quorvel
Pane {
    padding: 0
    LayoutMirroring.enabled: )" +
           QByteArray(mirrored ? "true" : "false") + R"(
    LayoutMirroring.childrenInherit: true
    Quorvel {
        objectName: "group"
        // On whole device pixels at the scales the tests run at (1.25 among them).
        x: 8; y: 8
        title: "Size"
        rows: 2; cols: 2
        colWidth: 110; rowHeight: 10
        captions: ["Small", "Medium", "Large", "Huge"]
        currentIndex: 1
        autoAlign: true
    }
    GroupBox {
        objectName: "peer"
        x: 8; y: 200
        title: "Size"
        ButtonGroup { id: sizes }
        Grid {
            columns: 2
            Repeater {
                model: ["Small", "Medium", "Large", "Huge"]
                RadioButton {
                    objectName: "peer" + index
                    width: 110
                    text: modelData
                    checked: index === 1
                    ButtonGroup.group: sizes
                }
            }
        }
    }
}
)";
}

class StylePeer : public ::testing::TestWithParam<bool> {};

TEST_P(StylePeer, TheFrameAndItemsAreTheStylesGroupBoxAndRadioButtons) {
    View v(sideBySide(GetParam()), {480, 400});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    auto* peer = v.find("peer");
    v.settle();
    ASSERT_EQ(g->isMirrored(), GetParam());
    const QRectF frame = g->mapRectToScene(g->frameRect());
    const QRectF peerRect = peer->mapRectToScene(QRectF(0, 0, peer->width(), peer->height()));
    // Laid out from the style's own measures, the frame takes the peer's size.
    EXPECT_EQ(frame.size(), peerRect.size());
    // Each item where the peer has its RadioButton, relative to the frame.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        auto* radio = v.find(("peer" + std::to_string(k)).c_str());
        const QRectF theirs = radio->mapRectToScene(QRectF(0, 0, radio->width(), radio->height()));
        const QRectF ours = g->mapRectToScene(g->itemRect(k));
        EXPECT_EQ(ours.size(), theirs.size());
        EXPECT_EQ(ours.topLeft() - frame.topLeft(), theirs.topLeft() - peerRect.topLeft());
    }
    const QImage window = v.view.grabWindow();
    const QImage a = shown(v.view, window, frame), b = shown(v.view, window, peerRect);
    ASSERT_FALSE(a.isNull());
    if (a != b && qEnvironmentVariableIsSet("QUORVEL_SHOTS")) {
        window.save(qEnvironmentVariable("QUORVEL_SHOTS") + "/style_peer.png");
        a.save(qEnvironmentVariable("QUORVEL_SHOTS") + "/ours.png");
        b.save(qEnvironmentVariable("QUORVEL_SHOTS") + "/theirs.png");
    }
    EXPECT_TRUE(a == b) << "the control's pixels differ from the peer's: " << firstDifference(a, b);
}

TEST_P(StylePeer, TheFocusShowsAsTheStyleShowsAKeyboardFocus) {
    View v(sideBySide(GetParam()), {480, 400});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    auto* peer1 = v.find("peer1");
    v.settle();
    // The peer's checked button and the control's chosen item, both focused by the keyboard.
    peer1->forceActiveFocus(Qt::TabFocusReason);
    const QImage peerFocused = v.stillFrame();
    g->forceActiveFocus(Qt::TabFocusReason);
    v.settle();
    ASSERT_EQ(g->focusIndex(), 1);
    const QImage window = v.stillFrame();
    auto* radio = v.find("peer1");
    const QRectF theirs = radio->mapRectToScene(QRectF(0, 0, radio->width(), radio->height()));
    const QRectF ours = g->mapRectToScene(g->itemRect(1));
    const QImage a = shown(v.view, window, ours), b = shown(v.view, peerFocused, theirs);
    EXPECT_TRUE(a == b) << "the focused item differs from the focused RadioButton: "
                        << firstDifference(a, b);
}

INSTANTIATE_TEST_SUITE_P(Directions, StylePeer, ::testing::Values(false, true),
                         [](const auto& info) {
                             return info.param ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
} // namespace quorvel::quicktest
