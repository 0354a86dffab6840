// The window of pick_size_quick.py: the option group, and a line the program fills in.
import QtQuick
import QtQuick.Controls
import Quorvel

ApplicationWindow {
    width: 320
    height: 140
    visible: true
    title: "Pick a size"

    Column {
        x: 12
        y: 12
        spacing: 8
        Quorvel {
            objectName: "group"
            title: "Size"
            cols: 3
            colWidth: 90
            captions: ["Small", "Medium", "Large"]
        }
        Label {
            objectName: "choice"
            text: "Nothing chosen"
        }
    }
}
