// A modal form of the control (the about box) as a Qt Quick dialog: a fixed-size window whose
// surface holds one item per control, made from the components below and placed by the
// container, which keeps them in step with the form's controls.
import QtQuick
import QtQuick.Controls

Window {
    id: dialog

    readonly property alias surface: surface
    // Right to left: the controls' places are mirrored by the container, their contents here.
    property bool mirrored: false

    // What a person did to an item: "click", "text" (its new text), "value" (its check
    // state) or "select" (the row chosen); the container hands it to the item's control.
    signal acted(var item, string what, var value)

    readonly property Component frame: Component {
        GroupBox {}
    }
    readonly property Component label: Component {
        Label {
            verticalAlignment: Text.AlignTop
            horizontalAlignment: Text.AlignLeft
        }
    }
    readonly property Component textBox: Component {
        TextField {
            id: box
            onTextChanged: dialog.acted(box, "text", text)
        }
    }
    // A person toggles between empty and ticked; greyed is set by the form.
    readonly property Component checkBox: Component {
        CheckBox {
            id: box
            tristate: true
            onCheckStateChanged: dialog.acted(box, "value", checkState)
            nextCheckState: function () {
                return checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked;
            }
        }
    }
    readonly property Component button: Component {
        Button {
            id: button
            onClicked: dialog.acted(button, "click", null)
        }
    }
    readonly property Component pictureBox: Component {
        Item {}
    }
    readonly property Component image: Component {
        Image {
            fillMode: Image.Pad
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignTop
        }
    }
    // The items' texts, the selected one highlighted; a click selects.
    readonly property Component listView: Component {
        ListView {
            id: list

            property var texts: []
            property int selected: -1

            clip: true
            model: texts
            delegate: ItemDelegate {
                required property int index
                required property string modelData
                width: ListView.view.width
                text: modelData
                highlighted: index === list.selected
                onClicked: dialog.acted(list, "select", index)
            }
        }
    }

    flags: Qt.Dialog | Qt.CustomizeWindowHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
    modality: Qt.ApplicationModal
    color: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    Item {
        id: surface

        anchors.fill: parent
        LayoutMirroring.enabled: dialog.mirrored
        LayoutMirroring.childrenInherit: true
    }
}
