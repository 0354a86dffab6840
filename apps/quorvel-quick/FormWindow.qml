// quorvel-quick's window: the form at its own size, scrolled when the window is smaller, and
// beside it the log of what the form's controls report.
import QtQuick
import QtQuick.Controls

Window {
    id: window

    // The form's surface: the container places the controls on it, in pixels.
    readonly property alias form: form
    // The log beside the form; scripts and screenshots show the form alone.
    property bool showLog: true
    readonly property int logWidth: 280

    function log(line) {
        events.append({ "line": line });
        if (events.count > 2000)
            events.remove(0, events.count - 2000);
        logView.positionViewAtEnd();
    }

    color: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    ListModel {
        id: events
    }

    Flickable {
        id: formView

        width: window.showLog ? Math.max(0, window.width - window.logWidth) : window.width
        height: window.height
        contentWidth: form.width
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A form that fits takes every press itself; a larger one scrolls.
        interactive: contentWidth > width || contentHeight > height
        ScrollBar.vertical: ScrollBar {}
        ScrollBar.horizontal: ScrollBar {}

        Rectangle {
            id: form
            objectName: "form"
            color: system.window
        }
    }

    Rectangle {
        x: formView.width
        width: window.logWidth
        height: window.height
        visible: window.showLog
        color: system.base
        border.color: system.mid

        ListView {
            id: logView
            objectName: "eventLog"
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            model: events
            ScrollBar.vertical: ScrollBar {}
            delegate: Text {
                required property string line
                width: ListView.view.width
                text: line
                color: system.text
                elide: Text.ElideRight
                font.family: "monospace"
            }
        }
    }
}
