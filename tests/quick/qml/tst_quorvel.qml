// The control as a QML programmer uses it: bindings to its properties hold through the
// choices a person makes, its signals reach handlers, a delegate shows the control's state.
import QtQuick
import QtQuick.Controls
import QtTest
import Quorvel

Item {
    id: root
    width: 400
    height: 300

    Quorvel {
        id: sizes
        rows: 2
        cols: 2
        colWidth: 100
        captions: ["Small", "Medium", "Large", "Huge"]
        clearValue: true
    }
    Label {
        id: shown
        y: 200
        text: sizes.currentIndex >= 0 ? sizes.itemText(sizes.currentIndex) : "none"
    }
    SignalSpy {
        id: activated
        target: sizes
        signalName: "activated"
    }

    TestCase {
        name: "Quorvel"
        when: windowShown

        // Qt.Key values by number: the qmllint of Qt 6.4 knows no Qt.Key_ enumerators.
        readonly property int keyRight: 0x01000014
        readonly property int keyDown: 0x01000015
        readonly property int keyReturn: 0x01000004
        readonly property int keyF2: 0x01000031

        function init() {
            sizes.currentIndex = -1
            activated.clear()
        }

        function clickOn(index) {
            const r = sizes.captionRect(index)
            mouseClick(sizes, r.x + r.width / 2, r.y + r.height / 2)
        }

        function test_aClickChoosesAndTheBindingFollows() {
            clickOn(2)
            compare(sizes.currentIndex, 2)
            compare(shown.text, "Large")
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], 2)
            clickOn(2) // clearValue: the chosen one again clears
            compare(sizes.currentIndex, -1)
            compare(shown.text, "none")
            compare(activated.signalArguments[1][0], -1)
        }

        function test_theKeysWalkAndChoose() {
            sizes.currentIndex = 0 // the mark goes with a choice...
            sizes.currentIndex = -1 // ...and stays where it was when it is cleared
            sizes.forceActiveFocus()
            compare(sizes.focusIndex, 0)
            keyClick(keyDown)
            compare(sizes.focusIndex, 2)
            keyClick(keyRight)
            compare(sizes.focusIndex, 3)
            keyClick(keyReturn)
            compare(sizes.currentIndex, 3)
            compare(shown.text, "Huge")
            keyClick(keyF2)
            compare(sizes.currentIndex, -1)
            compare(activated.count, 2)
        }

        function test_aProgramsChangeIsNoActivation() {
            sizes.currentIndex = 1
            compare(shown.text, "Medium")
            compare(activated.count, 0)
        }

        function test_theItemsOwnState() {
            sizes.setItemEnabled(1, false)
            verify(!sizes.itemEnabled(1))
            clickOn(1)
            compare(sizes.currentIndex, -1, "a disabled item takes no click")
            sizes.setItemEnabled(1, true)
            sizes.setItemToolTip(3, "Too big")
            compare(sizes.itemToolTip(3), "Too big")
        }
    }
}
