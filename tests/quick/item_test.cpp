// The item's properties in Qt Quick's units: each reaches the control in the control's own
// units and tells of its change, a value the control refuses leaves it as it was and is
// reported, QML's property order does not matter, and the font follows the window's until set.
#include <QSignalSpy>

#include "support.h"

namespace quorvel::quicktest {
namespace {

const QByteArray kGrid = R"(
import QtQuick
import QtQuick.Controls
import Quorvel
Pane {
    font.pixelSize: 17
    Quorvel {
        objectName: "group"
        look: Quorvel.Classic
        // The choice before the grid that holds it: QML's order is not the item's.
        currentIndex: 4
        captions: ["a", "b", "c", "d", "e", "f"]
        rows: 2; cols: 3
        width: 300; height: 90
    }
}
)";

TEST(QuickProperties, TheChoiceAndCaptionsWaitForTheGridWhateverTheOrder) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count(), 6);
    EXPECT_EQ(g->currentIndex(), 4);
    EXPECT_EQ(g->control().Value().value(), 5);
    EXPECT_EQ(g->itemText(5), "f");
    EXPECT_EQ(g->captions(), (QStringList{"a", "b", "c", "d", "e", "f"}));
}

TEST(QuickProperties, EachReachesTheControlInItsUnitsAndTellsOfItsChange) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    struct Row {
        const char* property;
        QVariant value;
        const char* member; // the control's own name for it
        QVariant stored;    // in the control's units: twips (15 a pixel), key codes, 0/1
    };
    const Row rows[] = {
        {"cols", 2, "Cols", 2},
        {"rows", 4, "Rows", 4},
        {"colWidth", 90, "ColWidth", 1350},
        {"rowHeight", 20, "RowHeight", 300},
        {"xDistance", 4, "X_Distance", 60},
        {"yDistance", 2, "Y_Distance", 30},
        {"leftTitle", 6, "Left_Title", 90},
        {"title", QStringLiteral("Size"), "Caption", QStringLiteral("Size")},
        {"clearValueKey", int(Qt::Key_Escape), "ClearValueKey", 27},
        {"clearValue", true, "ClearValue", true},
        {"borderStyle", QVariant::fromValue(QuorvelItem::BorderStyle::NoBorder), "BorderStyle", 0},
        {"appearance", QVariant::fromValue(QuorvelItem::Appearance::Flat), "Appearance", 0},
        {"captionNames", QStringLiteral("x;y;"), "CaptionNames", QStringLiteral("x;y;")},
        {"currentIndex", 2, "Value", 3},
        {"autoAlign", true, "AutoAlign", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.property);
        const QMetaProperty mp =
            g->metaObject()->property(g->metaObject()->indexOfProperty(r.property));
        ASSERT_TRUE(mp.hasNotifySignal());
        QSignalSpy changed(g, mp.notifySignal());
        ASSERT_TRUE(mp.write(g, r.value));
        EXPECT_EQ(changed.count(), 1) << "one change signal";
        EXPECT_EQ(mp.read(g), r.value);
        int error = -1;
        const QVariant stored = g->controlProperty(QString::fromLatin1(r.member), &error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(stored.toString(), r.stored.toString());
        // The same value again changes nothing and tells of nothing.
        ASSERT_TRUE(mp.write(g, r.value));
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(QuickProperties, FailuresAreReportedAndARefusedValueLeavesTheProperty) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QSignalSpy errors(g, &QuorvelItem::error);
    // A setter whose layout fails (a caption narrower than nothing): the control keeps what
    // it stored, as it does in every container.
    g->setRowHeight(27); // 405 twips
    g->setColWidth(20);  // 300 twips
    EXPECT_EQ(g->colWidth(), 20);
    // Values the item refuses before the control sees them.
    g->setCurrentIndex(-2);
    EXPECT_EQ(g->currentIndex(), 4);
    g->setItemEnabled(10000, false); // past the items that can exist
    g->setClearValueKey(0);
    EXPECT_EQ(g->clearValueKey(), int(Qt::Key_F2));
    ASSERT_EQ(errors.count(), 4);
    EXPECT_EQ(errors.at(0).at(0).toInt(), 380);
    EXPECT_EQ(errors.at(0).at(1).toString(), "setColWidth");
    EXPECT_EQ(errors.at(1).at(1).toString(), "setCurrentIndex");
    EXPECT_EQ(errors.at(2).at(1).toString(), "setItemEnabled");
}

// The look stored any number it was given (look: 7 in QML), naming neither look.
TEST(QuickProperties, AnUnknownLookIsRefusedAndTheLookStays) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QSignalSpy errors(g, &QuorvelItem::error);
    QSignalSpy changed(g, &QuorvelItem::lookChanged);
    g->setLook(static_cast<QuorvelItem::Look>(7));
    EXPECT_TRUE(g->setProperty("look", -1));
    EXPECT_EQ(g->look(), QuorvelItem::Look::Classic);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(errors.count(), 2);
    for (const QList<QVariant>& e : errors) {
        EXPECT_EQ(e.at(0).toInt(), 380);
        EXPECT_EQ(e.at(1).toString(), "setLook");
    }
    // A look the enum names is taken as before.
    g->setLook(QuorvelItem::Look::Style);
    EXPECT_EQ(g->look(), QuorvelItem::Look::Style);
    EXPECT_EQ(changed.count(), 1);
}

TEST(QuickProperties, TheFontFollowsTheWindowsUntilSet) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QQuickItem* pane = v.view.rootObject();
    // The Pane's 17 pixels, as points at 96 to the inch: 12.75.
    EXPECT_NEAR(g->font().pointSizeF(), 12.75, 0.01);
    QSignalSpy fontChanged(g, &QuorvelItem::fontChanged);
    QFont bigger = pane->property("font").value<QFont>();
    bigger.setPixelSize(20);
    pane->setProperty("font", bigger);
    v.settle();
    EXPECT_NEAR(g->font().pointSizeF(), 15.0, 0.01);
    EXPECT_EQ(fontChanged.count(), 1);
    QFont own = g->font();
    own.setPointSize(9);
    g->setFont(own);
    bigger.setPixelSize(24);
    pane->setProperty("font", bigger);
    v.settle();
    EXPECT_EQ(g->font().pointSize(), 9) << "a font of its own stays";
    g->resetFont();
    EXPECT_NEAR(g->font().pointSizeF(), 18.0, 0.01);
}

TEST(QuickProperties, TheClassicLookHasTheControlsOwnGeometry) {
    View v(kGrid);
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    // Twips as the control lays them out, 15 to a pixel, each edge on the nearest device
    // pixel (as the widget puts them).
    const qreal dpr = v.view.effectiveDevicePixelRatio();
    const auto device = [dpr](double twips) { return qRound(twips / 15.0 * dpr) / dpr; };
    for (int k : {0, 1, 3, 4}) { // the two columns inside the 300 pixels
        SCOPED_TRACE(k);
        const host::RectF t = g->control().Label1()[k].bounds();
        const QRectF px = g->captionRect(k);
        EXPECT_DOUBLE_EQ(px.left(), device(t.left));
        EXPECT_DOUBLE_EQ(px.top(), device(t.top));
        EXPECT_DOUBLE_EQ(px.right(), device(t.left + t.width));
        EXPECT_EQ(g->itemAt(px.center().x(), px.center().y()), k);
    }
    EXPECT_EQ(g->twipsToPixels({1500, 300}), QPointF(100, 20));
}

} // namespace
} // namespace quorvel::quicktest
