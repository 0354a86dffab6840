// What shows the items: only those in view exist as Qt Quick items, in a Flickable as it
// scrolls; the style's RadioButtons or a program's delegate show the control's state, and a
// view recycled for another item loses nothing, since the choice lives in the control.
#include <QQmlContext>

#include "support.h"

namespace quorvel::quicktest {
namespace {

// A long list in a Flickable of 300 x 200 pixels: 10,000 items in one column in the style
// look, sized to them; in the classic look, whose rows are placed in 16-bit twips (at most
// 2184 pixels down), 100 x 100 items of 40 x 20 pixels in a control of that size.
struct Long {
    const char* look;
    int rows, cols, colWidth;
};
QByteArray longList(const Long& p, const QByteArray& extra = {}) {
    return R"(
import QtQuick
import QtQuick.Controls
import Quorvel
Flickable {
    objectName: "flick"
    width: 300; height: 200
    clip: true
    contentWidth: group.width; contentHeight: group.height
    Quorvel {
        id: group
        objectName: "group"
        look: Quorvel.)" +
           QByteArray(p.look) + R"(
        borderStyle: Quorvel.NoBorder
        rows: )" +
           QByteArray::number(p.rows) + "; cols: " + QByteArray::number(p.cols) + R"(
        colWidth: )" +
           QByteArray::number(p.colWidth) +
           R"(; rowHeight: 20
        autoAlign: )" +
           (p.cols == 1 ? "true" : "false; width: cols * colWidth; height: rows * 20") +
           R"(
        )" +
           extra +
           R"(
    }
}
)";
}

// The indices of the items the views in view stand for (the item under each one's middle),
// ascending.
QList<int> shownIndices(QuorvelItem* g) {
    QList<int> out;
    for (QQuickItem* i : g->itemsInView()) {
        const QPointF mid = i->mapToItem(g, QPointF(i->width() * 0.75, i->height() / 2));
        out << g->itemAt(mid.x(), mid.y());
    }
    std::sort(out.begin(), out.end());
    return out;
}

class InView : public ::testing::TestWithParam<Long> {};

TEST_P(InView, OnlyTheItemsInViewExistAsTheFlickableScrolls) {
    const Long& p = GetParam();
    View v(longList(p), {300, 200});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    auto* flick = v.find("flick");
    v.settle();
    ASSERT_EQ(g->count(), 10000);
    // From one row to the next: 20 pixels, or the height of the style's RadioButton.
    const int rowHeight = qRound(g->itemRect(p.cols).y() - g->itemRect(0).y());
    ASSERT_GE(rowHeight, 20);
    ASSERT_GE(g->height(), p.rows * rowHeight) << "the control is as tall as its items";
    // The rows and columns 200 x 300 pixels hold, and the one more each way that a part of
    // a cell at the edge adds.
    const int rows = 200 / rowHeight, cols = std::min(p.cols, 300 / p.colWidth);
    const int most = (rows + 1) * std::min(p.cols, cols + 1);
    QList<int> shown = shownIndices(g);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), 0);
    EXPECT_GE(shown.size(), rows * cols);
    EXPECT_LE(shown.size(), most);
    EXPECT_EQ(g->itemsInView().size(), shown.size()) << "every view shows an item in view";

    // Half way down: the first row in view is row rows/2 (or the one above, by a pixel).
    const int half = p.rows / 2;
    flick->setProperty("contentY", half * rowHeight);
    v.settle();
    shown = shownIndices(g);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_GE(shown.first() / p.cols, half - 1);
    EXPECT_LE(shown.first() / p.cols, half);
    EXPECT_LE(shown.last() / p.cols, half + rows + 1);
    EXPECT_LE(g->itemsInView().size(), most);
    // The views show the captions of the items they stand for.
    for (QQuickItem* i : g->itemsInView()) {
        const QVariant text = i->property("text");
        if (text.isValid()) {
            const QPointF mid = i->mapToItem(g, QPointF(i->width() * 0.75, i->height() / 2));
            EXPECT_EQ(text.toString(), g->itemText(g->itemAt(mid.x(), mid.y())));
        }
    }
}

TEST_P(InView, TheChoiceSurvivesItsViewScrollingAway) {
    const Long& p = GetParam();
    View v(longList(p), {300, 200});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    auto* flick = v.find("flick");
    v.settle();
    v.clickItem(g, 3);
    ASSERT_EQ(g->currentIndex(), 3);
    flick->setProperty("contentY", p.rows / 3 * (g->itemRect(p.cols).y() - g->itemRect(0).y()));
    v.settle();
    for (QQuickItem* i : g->itemsInView()) {
        const QVariant checked = i->property("checked");
        if (checked.isValid()) {
            EXPECT_FALSE(checked.toBool()) << "a recycled view shows its new item's state";
        }
    }
    flick->setProperty("contentY", 0);
    v.settle();
    EXPECT_EQ(g->currentIndex(), 3);
    int checkedShown = 0;
    for (QQuickItem* i : g->itemsInView())
        checkedShown += i->property("checked").toBool() ? 1 : 0;
    if (QByteArray(p.look) == "Style") {
        EXPECT_EQ(checkedShown, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, InView,
                         ::testing::Values(Long{"Classic", 100, 100, 40},
                                           Long{"Style", 10000, 1, 200}));

TEST(StyleLook, TheItemsAreTheStylesRadioButtonsAndTheFrameItsGroupBox) {
    View v(gridScene("Style", 2, 2, "title: \"Size\"; currentIndex: 1"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    const QList<QQuickItem*> shown = g->itemsInView();
    ASSERT_EQ(shown.size(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shown[k]->inherits("QQuickRadioButton"));
        EXPECT_EQ(shown[k]->property("text").toString(), QString(QChar('a' + k)));
        EXPECT_EQ(shown[k]->property("checked").toBool(), k == 1);
    }
    bool groupBox = false;
    for (QQuickItem* c : g->childItems())
        if (c->inherits("QQuickGroupBox") && c->isVisible()) {
            groupBox = true;
            EXPECT_EQ(c->property("title").toString(), "Size");
        }
    EXPECT_TRUE(groupBox);
}

TEST(Delegate, ShowsTheControlsStateAndTakesNoChoiceOfItsOwn) {
    const QByteArray extra = R"(
        delegate: Rectangle {
            required property int index
            required property string text
            required property bool checked
            required property bool current
            objectName: "cell" + index
            color: checked ? "black" : "white"
            property string shownText: text
        }
    )";
    View v(gridScene("Style", 2, 3, extra));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    QList<QQuickItem*> shown = g->itemsInView();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[4]->property("shownText").toString(), "e");
    EXPECT_EQ(shown[4]->property("index").toInt(), 4);
    v.clickItem(g, 4);
    v.settle();
    EXPECT_EQ(g->currentIndex(), 4);
    EXPECT_TRUE(g->itemsInView()[4]->property("checked").toBool());
    EXPECT_TRUE(g->itemsInView()[4]->property("current").toBool());
    g->setCurrentIndex(0);
    v.settle();
    EXPECT_TRUE(g->itemsInView()[0]->property("checked").toBool());
    EXPECT_FALSE(g->itemsInView()[4]->property("checked").toBool());
}

} // namespace
} // namespace quorvel::quicktest
