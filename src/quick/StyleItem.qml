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

    // The item's icon, where an IconLabel puts one beside its text: leading, centred on the
    // content's height, the text moved past it by the spacing. Drawn here when the style's
    // content shows only text (most styles' RadioButton do not draw icon.source).
    readonly property var label: contentItem
    readonly property bool drawsIcon: String(icon.source) !== "" && label
                                      && label.icon === undefined
    readonly property real iconAdvance: drawsIcon && iconImage && iconImage.status === Image.Ready
                                        ? iconImage.width + styleSpacing : 0
    // The style's spacing between the indicator and the text; the icon widens it.
    property real styleSpacing: 0
    Component.onCompleted: {
        styleSpacing = spacing
        makeIcon()
    }
    onIconAdvanceChanged: spacing = styleSpacing + iconAdvance

    // Made when an icon first shows: most items have none.
    property Image iconImage: null
    onDrawsIconChanged: makeIcon()
    function makeIcon() {
        if (drawsIcon && !iconImage)
            iconImage = iconMaker.createObject(button, { button: button })
    }

    Component {
        id: iconMaker
        Image {
            required property var button
            visible: button.drawsIcon
            source: button.drawsIcon ? button.icon.source : ""
            // The icon's size where the style or the program gives one, else the picture's own.
            width: button.icon.width > 0 ? button.icon.width : implicitWidth
            height: button.icon.height > 0 ? button.icon.height : implicitHeight
            fillMode: Image.PreserveAspectFit
            opacity: button.label ? button.label.opacity : 1
            // The style's text starts past its padding in its content item.
            readonly property real textStart: button.label
                                              ? button.label.x + (button.label.leftPadding || 0) : 0
            readonly property real textEnd: button.label
                                            ? button.label.x + button.label.width
                                              - (button.label.rightPadding || 0) : 0
            x: button.mirrored ? textEnd + button.styleSpacing
                               : textStart - width - button.styleSpacing
            y: button.label ? button.label.y + (button.label.height - height) / 2 : 0
        }
    }
}
