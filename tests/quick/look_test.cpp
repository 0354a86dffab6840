// What the looks show beyond the items' state: an item's icon in every style, the group's own
// colour and a flat frame, tool tips and help over the items, and hover as the style and a
// delegate see it. The StyleLook cases run in every style and theme (see CMakeLists.txt).
#include <QColor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>

#include <optional>

#include "support.h"

namespace quorvel::quicktest {
namespace {

// A picture of one pure colour, as a file a QML url can name.
QUrl solidPicture(const QTemporaryDir& dir, QColor colour, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    const QString path = dir.filePath(colour.name().mid(1) + ".png");
    EXPECT_TRUE(img.save(path));
    return QUrl::fromLocalFile(path);
}

// Where in `img` (device pixels) the pixels of exactly `colour` lie: their bounding box.
QRect pixelsOf(const QImage& img, QColor colour) {
    const QImage x = img.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c)
            if (x.pixel(c, r) == colour.rgba()) box |= QRect(c, r, 1, 1);
    return box;
}

QByteArray paneScene(const QByteArray& group, const QByteArray& peer = {}) {
    return "import QtQuick\nimport QtQuick.Controls\nimport Quorvel\n"
           "Pane {\n  padding: 0\n  LayoutMirroring.childrenInherit: true\n" +
           group + "\n" + peer + "\n}\n";
}

TEST(StyleLook, TheIconShowsWhereAnIconLabelPutsItInEveryStyle) {
    QTemporaryDir dir;
    const QColor red(255, 0, 0);
    const QUrl icon = solidPicture(dir, red, {12, 12});
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        View v(paneScene(R"(
            LayoutMirroring.enabled: )" +
                         QByteArray(mirrored ? "true" : "false") + R"(
            Quorvel {
                objectName: "group"; x: 8; y: 8
                rows: 1; cols: 2; colWidth: 150; rowHeight: 10
                captions: ["Small", "Medium"]
            })"),
               {480, 200});
        QuorvelItem* g = v.group();
        ASSERT_NE(g, nullptr);
        v.settle();
        const QImage before = v.view.grabWindow();
        g->setItemIcon(0, icon);
        v.settle();
        const QImage window = v.view.grabWindow();
        const qreal dpr = qreal(window.width()) / v.view.width();
        // The icon lies in its item, beside the indicator on the reading side, centred on the
        // indicator's line; the other item is as it was.
        const QRectF item = g->mapRectToScene(g->itemRect(0));
        const QRectF indicator = g->mapRectToScene(g->glyphRect(0));
        const QRect drawn = pixelsOf(shown(v.view, window, item), red);
        ASSERT_FALSE(drawn.isEmpty()) << "no icon drawn";
        const QRectF at(item.topLeft() + QPointF(drawn.topLeft()) / dpr,
                        QSizeF(drawn.size()) / dpr);
        EXPECT_NEAR(at.width(), 12, 1);
        EXPECT_NEAR(at.height(), 12, 1);
        if (mirrored)
            EXPECT_LE(at.right(), indicator.left());
        else
            EXPECT_GE(at.left(), indicator.right());
        EXPECT_NEAR(at.center().y(), indicator.center().y(), 1.0);
        const QRectF other = g->mapRectToScene(g->itemRect(1));
        EXPECT_TRUE(shown(v.view, window, other) == shown(v.view, before, other));
        // The text moved away from the icon: no pixel of the icon's box shows anything else.
        const QImage box = shown(v.view, window, item).copy(drawn);
        int reds = 0;
        for (int r = 0; r < box.height(); ++r)
            for (int c = 0; c < box.width(); ++c)
                reds += box.pixelColor(c, r) == red;
        EXPECT_EQ(reds, box.width() * box.height()) << "the icon's box holds other pixels";
        g->setItemIcon(0, QUrl());
        v.settle();
        EXPECT_TRUE(shown(v.view, v.view.grabWindow(), item) == shown(v.view, before, item))
            << "without its icon the item is drawn as before";
    }
}

// The frame's colour and a flat frame, beside the peer GroupBox of the same size.
TEST(StyleLook, TheGroupsColourFillsTheFrameAndAFlatFrameKeepsItsTopEdge) {
    const QByteArray peer = R"(
        GroupBox {
            objectName: "peer"; x: 8; y: 160; title: "Size"
            Grid { columns: 2; Repeater { model: 4; RadioButton { width: 110; text: "x" } } }
        })";
    struct Case {
        const char* name;
        const char* extra;
        bool coloured, flat;
    };
    const Case cases[] = {{"as the style", "", false, false},
                          {"coloured", "backColor: \"#20a040\"", true, false},
                          {"flat", "appearance: Quorvel.Flat", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View v(paneScene(R"(
            Quorvel {
                objectName: "group"; x: 8; y: 8; title: "Size"
                rows: 2; cols: 2; colWidth: 110; rowHeight: 10
                captions: ["x", "x", "x", "x"]
                )" + QByteArray(c.extra) +
                             "\n}",
                         peer),
               {480, 320});
        QuorvelItem* g = v.group();
        ASSERT_NE(g, nullptr);
        QQuickItem* box = v.find("peer");
        v.settle();
        const QImage window = v.view.grabWindow();
        const QRectF frame = g->mapRectToScene(g->frameRect());
        const QRectF theirs = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        ASSERT_EQ(frame.size(), theirs.size());
        const QImage ours = shown(v.view, window, frame), peers = shown(v.view, window, theirs);
        // The pane's own colour, left of the frames.
        const QColor pane = window.pixelColor(2, window.height() / 2);
        // Down the middle of the frame's left side, a pixel column in: the frame's side.
        const QPoint side(0, ours.height() / 2);
        // The bottom right corner inside the title band: no item, no title, no edge.
        const QPoint band(ours.width() - 3, 1);
        if (c.coloured) {
            EXPECT_EQ(ours.pixelColor(band), QColor("#20a040"));
        } else {
            EXPECT_EQ(ours.pixelColor(band), peers.pixelColor(band));
        }
        if (c.flat) {
            EXPECT_EQ(ours.pixelColor(side), pane) << "a flat frame has no side";
            // Its top edge: where the peer's frame's first row is, a line not of the pane.
            int top = -1;
            for (int y = 0; y < peers.height() && top < 0; ++y)
                if (peers.pixelColor(peers.width() / 2, y) != pane &&
                    peers.pixelColor(peers.width() / 2, y) != peers.pixelColor(band))
                    top = y;
            ASSERT_GE(top, 0);
            EXPECT_NE(ours.pixelColor(ours.width() / 2, top), pane) << "no top edge at " << top;
        } else if (!c.coloured) {
            EXPECT_TRUE(ours == peers) << firstDifference(ours, peers);
        }
    }
}

// The tool tip shows where the style's ToolTip on a RadioButton shows, after the delay a
// program gives ToolTip.delay (the press-and-hold interval, as Qt's examples do).
TEST(StyleLook, TheToolTipShowsWhereTheStylesToolTipShowsOverARadioButton) {
    View v(paneScene(R"(
        Quorvel {
            objectName: "group"; x: 8; y: 80; title: "Size"
            rows: 1; cols: 2; colWidth: 110; rowHeight: 10
            captions: ["Small", "Medium"]
            Component.onCompleted: setItemToolTip(1, "Sold out")
        })",
                     R"(
        RadioButton {
            objectName: "peer"; x: 300; y: 80; width: 110; text: "Medium"
            hoverEnabled: true // as on a desktop (the offscreen platform has no hover effects)
            ToolTip.visible: hovered; ToolTip.text: "In stock"
            ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval
        })"),
           {480, 200});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QQuickItem* peer = v.find("peer");
    v.settle();
    auto tipAt = [&](const QString& text) -> std::optional<QRectF> {
        QQuickItem* t = showing(v.view.contentItem(), text);
        if (t == nullptr) return std::nullopt;
        // The popup's own item: the Text's parent chain up to the overlay's child.
        while (t->parentItem() != nullptr && !t->parentItem()->inherits("QQuickOverlay"))
            t = t->parentItem();
        return t->mapRectToScene(QRectF(0, 0, t->width(), t->height()));
    };
    QTest::mouseMove(&v.view, v.at(peer, {peer->width() / 2, peer->height() / 2}));
    EXPECT_FALSE(tipAt("In stock")) << "the peer's tip waits for its delay";
    std::optional<QRectF> theirs;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(theirs = tipAt("In stock")); }, 5000));
    const QRectF item = g->mapRectToScene(g->itemRect(1));
    QTest::mouseMove(&v.view, item.center().toPoint());
    EXPECT_FALSE(tipAt("Sold out")) << "the tip waits for the delay";
    std::optional<QRectF> ours;
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(ours = tipAt("Sold out")); }, 5000));
    ASSERT_TRUE(ours && theirs);
    const QRectF peerRect = peer->mapRectToScene(QRectF(0, 0, peer->width(), peer->height()));
    // Their texts differ in width: the tips' centres and bottoms are compared.
    EXPECT_NEAR(ours->center().x() - item.center().x(),
                theirs->center().x() - peerRect.center().x(), 0.5);
    EXPECT_NEAR(ours->bottom() - item.top(), theirs->bottom() - peerRect.top(), 0.5);
}

class Tips : public ::testing::TestWithParam<const char*> {};

// Over an item with a tool tip, the tip shows after the delay; over one without, or after a
// press, it goes. The help of the item under the pointer is the status tip.
TEST_P(Tips, TheToolTipFollowsThePointerAndAPressPutsItAway) {
    View v(gridScene(GetParam(), 2, 2), {480, 320});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    g->setItemToolTip(0, "First tip");
    g->setItemToolTip(3, "Last tip");
    g->setItemHelpText(3, "Help for the last");
    v.settle();
    QSignalSpy status(g, &QuorvelItem::statusTipChanged);
    QQuickItem* root = v.view.contentItem();
    auto hover = [&](int index) {
        QTest::mouseMove(&v.view, v.at(g, g->captionRect(index).center()));
        v.settle();
    };
    // A tip put away goes as the style's ToolTip goes (some fade out).
    auto gone = [&](const char* text) {
        return QTest::qWaitFor([&] { return showing(root, QString::fromLatin1(text)) == nullptr; },
                               5000);
    };
    hover(0);
    EXPECT_EQ(g->statusTip(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return showing(root, "First tip") != nullptr; }, 5000));
    hover(1); // no tip there
    EXPECT_TRUE(gone("First tip"));
    hover(3);
    EXPECT_EQ(g->statusTip(), "Help for the last");
    EXPECT_EQ(status.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return showing(root, "Last tip") != nullptr; }, 5000));
    QTest::mousePress(&v.view, Qt::LeftButton, {}, v.at(g, g->captionRect(3).center()));
    v.settle();
    EXPECT_TRUE(gone("Last tip")) << "a press puts the tip away";
    QTest::mouseRelease(&v.view, Qt::LeftButton, {}, v.at(g, g->captionRect(3).center()));
    QTest::mouseMove(&v.view, {470, 310}); // off the control
    v.settle();
    EXPECT_EQ(g->statusTip(), "");
    EXPECT_EQ(status.count(), 2);
}

// What's This (Shift+F1) shows the focused item's help over it at once; an item without help
// shows nothing.
TEST_P(Tips, WhatsThisShowsTheFocusedItemsHelp) {
    View v(gridScene(GetParam(), 2, 2), {480, 320});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    g->setItemHelpText(2, "Help for c");
    g->setCurrentIndex(2);
    g->forceActiveFocus(Qt::TabFocusReason);
    v.settle();
    ASSERT_EQ(g->focusIndex(), 2);
    QQuickItem* root = v.view.contentItem();
    QTest::keyClick(&v.view, Qt::Key_F1, Qt::ShiftModifier);
    v.settle();
    QQuickItem* help = showing(root, "Help for c");
    ASSERT_NE(help, nullptr) << "no help shown";
    EXPECT_EQ(g->currentIndex(), 2) << "the key chose nothing";
    QTest::keyClick(&v.view, Qt::Key_Escape);
    v.settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return showing(root, "Help for c") == nullptr; }, 5000));
    EXPECT_FALSE(g->showHelp(1)) << "item 1 has no help";
    EXPECT_TRUE(g->showHelp(2));
}

INSTANTIATE_TEST_SUITE_P(Looks, Tips, ::testing::Values("Classic", "Style"));

TEST(StyleLook, TheHoveredItemIsTheStylesHoveredRadioButton) {
    View v(gridScene("Style", 2, 2), {480, 320});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    // As on a desktop (the offscreen platform asks for no hover effects).
    for (QQuickItem* i : g->itemsInView())
        i->setProperty("hoverEnabled", true);
    auto hovered = [&] {
        std::vector<int> out;
        const QList<QQuickItem*> items = g->itemsInView();
        for (int k = 0; k < items.size(); ++k)
            if (items[k]->property("hovered").toBool()) out.push_back(k);
        return out;
    };
    QTest::mouseMove(&v.view, v.at(g, g->captionRect(2).center()));
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{2});
    QTest::mouseMove(&v.view, v.at(g, g->captionRect(1).center()));
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{1});
    QTest::mouseMove(&v.view, {470, 310});
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{});
}

TEST(Delegate, HoveredFollowsThePointer) {
    const QByteArray extra = R"(
        delegate: Rectangle {
            required property int index
            required property bool hovered
            color: hovered ? "red" : "white"
        }
    )";
    View v(gridScene("Style", 2, 2, extra), {480, 320});
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    auto hovered = [&] {
        std::vector<int> out;
        const QList<QQuickItem*> items = g->itemsInView();
        for (int k = 0; k < items.size(); ++k)
            if (items[k]->property("hovered").toBool()) out.push_back(k);
        return out;
    };
    EXPECT_EQ(hovered(), std::vector<int>{});
    QTest::mouseMove(&v.view, v.at(g, g->itemRect(3).center()));
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{3});
    QTest::mouseMove(&v.view, v.at(g, g->itemRect(0).center()));
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{0});
    QTest::mouseMove(&v.view, {470, 310});
    v.settle();
    EXPECT_EQ(hovered(), std::vector<int>{});
}

} // namespace
} // namespace quorvel::quicktest
