// An item of the style look: the application style's own RadioButton. The control decides
// what it shows (checked, down, enabled, focus); it takes no input of its own.
import QtQuick
import QtQuick.Controls

RadioButton {
    autoExclusive: false
    focusPolicy: Qt.NoFocus
    activeFocusOnTab: false
}
