// The control beside the peer a QML programmer would write (a GroupBox with a Grid of
// RadioButtons in a ButtonGroup), the same captions and choice, in the application's style.
import QtQuick
import QtQuick.Controls
import Quorvel

Pane {
    id: root
    width: 460
    height: 150
    padding: 8
    LayoutMirroring.enabled: Qt.application.arguments.indexOf("--rtl") >= 0
    LayoutMirroring.childrenInherit: true

    Row {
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
            objectName: "peer"
            title: "Size"
            ButtonGroup { id: sizes }
            Grid {
                columns: 2
                Repeater {
                    model: ["Small", "Medium", "Large", "Huge"]
                    RadioButton {
                        width: 100
                        text: modelData
                        checked: index === 1
                        ButtonGroup.group: sizes
                    }
                }
            }
        }
    }
}
