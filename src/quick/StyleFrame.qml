// The frame and title of the style look: the application style's own GroupBox, with the
// control's items laid over it. Tab gives it no focus, and the control's own interface stands for
// it to assistive technology.
import QtQuick
import QtQuick.Controls

GroupBox {
    activeFocusOnTab: false
    Accessible.ignored: true
}
