// The tip over one of the control's items: laid over the item, it shows the style's ToolTip
// where ToolTip.text on that item would show it. The control shows an item's tool tip on
// hover and its help on What's This (Shift+F1).
import QtQuick
import QtQuick.Controls

Item {
    id: anchor
    property alias text: tip.text
    property alias delay: tip.delay
    property alias shown: tip.visible

    ToolTip {
        id: tip
    }
}
