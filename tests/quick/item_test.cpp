// The item in a QML scene: its properties, the pointer and the keys through the control.
#include "support.h"

namespace quorvel::quicktest {
namespace {

const QByteArray kGrid = R"(
import QtQuick
import Quorvel
Item {
    Quorvel {
        objectName: "group"
        look: Quorvel.Classic
        rows: 2; cols: 3
        width: 300; height: 90
        captions: ["a", "b", "c", "d", "e", "f"]
    }
}
)";

TEST(QuickItem, ClicksChooseAndArrowsWalk) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    EXPECT_EQ(g->count(), 6);
    EXPECT_EQ(g->itemText(4), "e");
    EXPECT_EQ(g->currentIndex(), -1);
    QList<int> activated;
    QObject::connect(g, &QuorvelItem::activated, [&](int i) { activated << i; });
    v.clickItem(g, 4);
    EXPECT_EQ(g->currentIndex(), 4);
    EXPECT_TRUE(g->hasActiveFocus());
    QTest::keyClick(&v.view, Qt::Key_Right);
    EXPECT_EQ(g->focusIndex(), 5);
    QTest::keyClick(&v.view, Qt::Key_Return);
    EXPECT_EQ(g->currentIndex(), 5);
    g->setCurrentIndex(1);
    EXPECT_EQ(activated, (QList<int>{4, 5})) << "a program's change is no activation";
}

} // namespace
} // namespace quorvel::quicktest
