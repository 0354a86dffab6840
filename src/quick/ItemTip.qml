// The tip over one of the control's items: laid over the item, it shows the style's ToolTip
// where ToolTip.text on that item would show it. The control shows an item's tool tip on
// hover and its help on What's This (Shift+F1) while it has the active focus.
import QtQuick
import QtQuick.Controls

Item {
    id: anchor
    property alias text: tip.text
    property alias delay: tip.delay
    property alias shown: tip.visible
    // The control (a Quorvel): its help is asked for while it has the active focus.
    property var control: null

    ToolTip {
        id: tip
    }
    Shortcut {
        sequence: "Shift+F1" // What's This, on every platform
        enabled: anchor.control ? anchor.control.activeFocus : false
        onActivated: anchor.control.showHelp()
    }
}
