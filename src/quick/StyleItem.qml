// An item of the style look: the application style's own RadioButton. The control decides
// what it shows (checked, down, enabled, focus); it takes no input of its own (the item sets
// its focus policy to none).
import QtQuick.Controls

RadioButton {
    autoExclusive: false
    activeFocusOnTab: false
}
