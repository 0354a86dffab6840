// An item of the style look: the application style's own RadioButton. The control decides
// what it shows (checked, down, enabled, focus); it takes no input of its own (the item sets
// its focus policy to none).
import QtQuick
import QtQuick.Controls

RadioButton {
    id: button
    autoExclusive: false
    // Tab gives it no focus: the control decides where it shows. The control's own interface
    // stands for it to assistive technology.
    activeFocusOnTab: false
    Accessible.ignored: true

    // The item's icon, made when the control first gives it one (most items have none): see
    // iconMaker.
    property Item iconImage: null
    // The style's spacing between the indicator and the text, before an icon widened it.
    property real styleSpacing: 0
    function makeIcon() {
        if (iconImage)
            return
        styleSpacing = spacing
        iconImage = iconMaker.createObject(button, { button: button })
    }

    // The icon where an IconLabel puts one beside its text: leading, centred on the content's
    // height, the text moved past it by the spacing. Drawn here when the style's content shows
    // only text (most styles' RadioButton do not draw icon.source).
    Component {
        id: iconMaker
        Image {
            required property var button
            readonly property var label: button.contentItem
            readonly property bool drawsIcon: String(button.icon.source) !== "" && label
                                              && label.icon === undefined
            readonly property real advance: drawsIcon && status === Image.Ready
                                            ? width + button.styleSpacing : 0
            onAdvanceChanged: button.spacing = button.styleSpacing + advance
            Component.onCompleted: button.spacing = button.styleSpacing + advance

            visible: drawsIcon
            source: drawsIcon ? button.icon.source : ""
            // The icon's size where the style or the program gives one, else the picture's own.
            width: button.icon.width > 0 ? button.icon.width : implicitWidth
            height: button.icon.height > 0 ? button.icon.height : implicitHeight
            fillMode: Image.PreserveAspectFit
            opacity: label ? label.opacity : 1
            // The style's text starts past its padding in its content item.
            readonly property real textStart: label ? label.x + (label.leftPadding || 0) : 0
            readonly property real textEnd: label ? label.x + label.width
                                                    - (label.rightPadding || 0) : 0
            x: button.mirrored ? textEnd + button.styleSpacing
                               : textStart - width - button.styleSpacing
            y: label ? label.y + (label.height - height) / 2 : 0
        }
    }
}
