// The frame and title of the style look: the application style's own GroupBox, with the
// control's items laid over it.
import QtQuick.Controls

GroupBox {
    activeFocusOnTab: false
}
