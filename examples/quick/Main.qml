// A window with the option group and a line that follows the choice.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

ApplicationWindow {
    width: 360
    height: 190
    visible: true
    title: "Quorvel in Qt Quick"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12

        Quorvel {
            id: size
            title: "Coffee"
            rows: 2
            cols: 3
            colWidth: 100
            captions: ["Small", "Medium", "Large", "Decaf", "Iced", "To go"]
            currentIndex: 1
            clearValue: true
            focus: true
        }
        Label {
            text: size.currentIndex < 0 ? "Nothing chosen"
                                        : "You chose " + size.itemText(size.currentIndex)
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
