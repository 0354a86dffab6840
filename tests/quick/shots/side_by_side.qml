// The control beside the peer a QML programmer would write (a GroupBox with a Grid of
// RadioButtons, exclusive as the children of one item), the same captions and choice, in the
// application's style: left to right above, mirrored below.
import QtQuick
import QtQuick.Controls
import Quorvel

Pane {
    width: 480
    height: 300
    padding: 8

    component Pair: Row {
        spacing: 12
        Quorvel {
            objectName: "group"
            title: "Size"
            rows: 2
            cols: 2
            colWidth: 100
            rowHeight: 20
            captions: ["Small", "Medium", "Large", "Huge"]
            currentIndex: 1
            autoAlign: true
        }
        GroupBox {
            title: "Size"
            Grid {
                columns: 2
                Repeater {
                    model: ["Small", "Medium", "Large", "Huge"]
                    RadioButton {
                        required property string modelData
                        required property int index
                        width: 100
                        text: modelData
                        checked: index === 1
                    }
                }
            }
        }
    }

    Column {
        spacing: 12
        Pair {}
        Pair {
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
}
