# QuorvelWidget from PyQt6, driven by pytest-qt on the offscreen platform: the widget in a
# layout, real clicks and keys, signals in Python, properties both ways, errors as QuorvelError.
import pytest

pytest.importorskip("PyQt6.QtWidgets")
pytest.importorskip("pytestqt")

from PyQt6.QtCore import QPoint, Qt  # noqa: E402
from PyQt6.QtGui import QColor  # noqa: E402
from PyQt6.QtWidgets import QLabel, QVBoxLayout, QWidget  # noqa: E402

import quorvel  # noqa: E402
from quorvel.qt import QuorvelEventHandler, QuorvelWidget  # noqa: E402


@pytest.fixture
def form(qtbot):
    """A window with a label and a 2 x 3 group in a QVBoxLayout, shown."""
    window = QWidget()
    qtbot.addWidget(window)
    layout = QVBoxLayout(window)
    layout.addWidget(QLabel("Pick one"))
    group = QuorvelWidget()
    group.cols = 3
    group.rows = 2
    group.autoAlign = True
    group.captionNames = "A;B;C;D;E;F;"
    group.captionsEdit()
    layout.addWidget(group)
    window.show()
    qtbot.waitExposed(window)
    return window, group


def click_caption(qtbot, group, index):
    qtbot.mouseClick(group, Qt.MouseButton.LeftButton,
                     pos=group.captionRect(index).center().toPoint())


def test_the_widget_lives_in_a_layout(form):
    window, group = form
    assert isinstance(group, QWidget)
    assert group.parent() is window
    assert window.layout().indexOf(group) == 1
    # The layout gave it room for the grid: every caption is inside the widget.
    for i in range(6):
        assert group.rect().contains(group.captionRect(i).toRect())
    assert group.itemAt(group.captionRect(4).center()) == 4


def test_clicks_on_captions_choose_and_signal(qtbot, form):
    _, group = form
    clicked = []
    group.clicked.connect(lambda: clicked.append(group.value))
    with qtbot.waitSignal(group.valueChanged) as chosen:
        click_caption(qtbot, group, 4)
    assert chosen.args == [5]
    assert group.value == 5
    assert clicked == [5]
    click_caption(qtbot, group, 0)
    assert group.controlProperty("Value") == 1
    assert clicked == [5, 1]


def test_keys_move_the_mark_and_enter_chooses(qtbot, form):
    _, group = form
    click_caption(qtbot, group, 0)
    downs = []
    group.keyDown.connect(lambda key, modifiers: downs.append((key, modifiers)))
    qtbot.keyClick(group, Qt.Key.Key_Right)
    qtbot.keyClick(group, Qt.Key.Key_Down)
    assert group.value == 1  # moving the mark does not choose
    qtbot.keyClick(group, Qt.Key.Key_Return)
    assert group.value == 5
    none = Qt.KeyboardModifier.NoModifier
    assert downs[:2] == [(Qt.Key.Key_Right, none), (Qt.Key.Key_Down, none)]
    # The clear key (F2) clears the choice.
    with qtbot.waitSignal(group.valueChanged) as cleared:
        qtbot.keyClick(group, Qt.Key.Key_F2)
    assert cleared.args == [0]


class Upper(QuorvelEventHandler):
    """Turns typed small letters into capitals."""

    def __init__(self):
        super().__init__()
        self.seen = []

    def keyPress(self, event):
        self.seen.append(event.keyAscii)
        if 97 <= event.keyAscii <= 122:
            event.keyAscii -= 32


def test_an_event_handler_changes_the_arguments_before_the_signals(qtbot, form):
    _, group = form
    handler = Upper()
    group.setEventHandler(handler)
    assert group.eventHandler() is handler
    typed = []
    group.keyPress.connect(typed.append)
    qtbot.keyClick(group, "a")
    qtbot.keyClick(group, "1")
    assert handler.seen == [97, 49]
    assert typed == ["A", "1"]
    group.setEventHandler(None)
    qtbot.keyClick(group, "b")
    assert typed == ["A", "1", "b"]


def test_mouse_events_outside_the_frame_reach_python(qtbot):
    group = QuorvelWidget()
    qtbot.addWidget(group)
    group.look = QuorvelWidget.Look.Classic
    group.resize(300, 120)
    group.show()
    qtbot.waitExposed(group)
    # The classic look's frame leaves a strip of the surface below it.
    frame = group.frameRect()
    below = QPoint(10, round((frame.bottom() + group.height()) / 2))
    assert group.rect().contains(below) and not frame.contains(below.toPointF())
    events = []
    group.mouseDown.connect(lambda b, m, p: events.append(("down", b, m, p.toPoint())))
    group.mouseUp.connect(lambda b, m, p: events.append(("up", b, m, p.toPoint())))
    left, shift = Qt.MouseButton.LeftButton, Qt.KeyboardModifier.ShiftModifier
    qtbot.mouseClick(group, left, shift, below)
    assert events == [("down", left, shift, below), ("up", left, shift, below)]


def test_properties_both_ways(qtbot, form):
    _, group = form
    # Qt's properties are in pixels, the control's in twips: 15 to a pixel at 96 dpi.
    assert group.logicalDpiX() == 96
    with qtbot.waitSignal(group.xDistanceChanged) as changed:
        group.xDistance = 8
    assert changed.args == [8]
    assert group.controlProperty("X_Distance") == 120
    group.setControlProperty("Left_Title", 300)
    assert group.leftTitle == 20
    group.borderStyle = QuorvelWidget.BorderStyle.NoBorder
    assert group.controlProperty("BorderStyle") == 0
    group.setControlProperty("Appearance", 0)
    assert group.appearance == QuorvelWidget.Appearance.Flat
    group.look = QuorvelWidget.Look.Classic
    assert group.look == QuorvelWidget.Look.Classic
    group.captions = ["Tea", "Coffee", "Milk", "", "Water", "Juice"]
    assert group.captionNames == "Tea;Coffee;Milk;;Water;Juice;"
    group.checkedIndex = 2
    assert group.value == 3
    group.clearValueKey = Qt.Key.Key_Escape
    assert group.controlProperty("ClearValueKey") == 27
    group.caption = "Size"
    assert group.controlProperty("Caption") == "Size"
    group.foreColor = QColor(255, 0, 0)
    assert group.controlProperty("ForeColor") == 0x0000FF
    names = []
    group.propertyChanged.connect(names.append)
    group.setControlProperty("ClearValue", True)
    assert group.clearValue is True
    assert names == ["ClearValue"]
    # Qt's property system sees the same properties.
    assert group.property("cols") == 3
    group.setProperty("rows", 1)
    assert group.rows == 1
    made = QuorvelWidget(cols=4, caption="Made")
    qtbot.addWidget(made)
    assert (made.cols, made.caption) == (4, "Made")


@pytest.mark.parametrize("action, number, member", [
    (lambda g: g.setControlProperty("BorderStyle", 7), 380, "BorderStyle"),
    (lambda g: setattr(g, "checkedIndex", -2), 380, "Value"),
    (lambda g: setattr(g, "clearValueKey", Qt.Key.Key_unknown), 380, "ClearValueKey"),
    (lambda g: setattr(g, "captions", ["one"]), 5, "CaptionsEdit"),
    (lambda g: g.setCols(40000), 6, "Cols"),
    (lambda g: g.controlProperty("NoSuchThing"), 438, "NoSuchThing"),
    (lambda g: g.setControlProperty("Cols", "three"), 13, "Cols"),
    (lambda g: g.setControlProperty("Cols", object()), 13, "Cols"),
    (lambda g: g.callControlMethod("Cols"), 438, "Cols"),
])
def test_errors_raise_quorvel_error(form, action, number, member):
    _, group = form
    with pytest.raises(quorvel.QuorvelError) as e:
        action(group)
    assert (e.value.number, e.value.member) == (number, member)
    assert group.cols == 3  # nothing changed


# Each setter that the control can refuse, called as a method: the error names the control's
# member, whatever the widget calls it. Pixels beyond 16 bits of twips overflow.
@pytest.mark.parametrize("setter, args, number, member", [
    ("setCols", (40000,), 6, "Cols"),
    ("setRows", (40000,), 6, "Rows"),
    ("setColWidth", (10 ** 6,), 6, "ColWidth"),
    ("setRowHeight", (10 ** 6,), 6, "RowHeight"),
    ("setValue", (40000,), 6, "Value"),
    ("setCheckedIndex", (-2,), 380, "Value"),
    ("setXDistance", (10 ** 6,), 6, "X_Distance"),
    ("setYDistance", (10 ** 6,), 6, "Y_Distance"),
    ("setLeftTitle", (10 ** 6,), 6, "Left_Title"),
    ("setClearValueKey", (Qt.Key.Key_unknown,), 380, "ClearValueKey"),
    ("setItemEnabled", (-1, False), 9, "ItemEnabled"),
    ("setItemVisible", (10000, False), 9, "ItemVisible"),
    ("setItemToolTip", (-1, "tip"), 9, "ItemToolTip"),
    ("setItemWhatsThis", (-1, "help"), 9, "ItemHelpText"),
    ("setCaptions", (["one"],), 5, "CaptionsEdit"),
])
def test_every_refused_setter_names_the_controls_member(form, setter, args, number, member):
    _, group = form
    with pytest.raises(quorvel.QuorvelError) as e:
        getattr(group, setter)(*args)
    assert (e.value.number, e.value.member) == (number, member)
    assert str(e.value).startswith(f"{member}: error {number} (")
    # One refusal raises once: the next call that succeeds raises nothing.
    group.setCols(3)
    assert group.cols == 3


def test_a_setter_connected_to_a_signal_reports_through_error(form):
    """Connected, a setter is the C++ slot: a refusal comes as error(code, where), as in C++,
    and raises nothing in the signal's emitter (pytest-qt fails a test whose slot raises)."""
    from PyQt6.QtCore import QObject, pyqtSignal

    class Source(QObject):
        number = pyqtSignal(int)

    _, group = form
    source = Source()
    errors = []
    group.error.connect(lambda code, where: errors.append((code, where)))
    source.number.connect(group.setCols)
    source.number.emit(40000)
    assert errors == [(6, "setCols")]
    source.number.emit(2)
    assert group.cols == 2 and len(errors) == 1


def test_the_grid_too_large_for_the_caption_table_is_subscript_error(qtbot):
    group = QuorvelWidget()
    qtbot.addWidget(group)
    group.cols = 101
    with pytest.raises(quorvel.QuorvelError) as e:
        group.rows = 100
    assert e.value.number == 9


def test_items_of_their_own(qtbot, form):
    from PyQt6.QtCore import QEvent
    from PyQt6.QtGui import QHelpEvent, QIcon, QPixmap
    from PyQt6.QtWidgets import QApplication, QToolTip
    _, group = form
    changed = []
    group.itemChanged.connect(changed.append)
    group.setItemEnabled(2, False)
    group.setItemToolTip(2, "Sold out until Monday")
    group.setItemWhatsThis(0, "Fits a child")
    group.setItemVisible(5, False)
    pix = QPixmap(16, 16)
    pix.fill(QColor(255, 0, 0))
    group.setItemIcon(1, QIcon(pix))
    assert changed == [2, 2, 0, 5, 1]
    assert (group.itemEnabled(2), group.itemEnabled(3), group.itemVisible(5)) == (False, True, False)
    assert group.itemToolTip(2) == "Sold out until Monday"
    assert group.itemWhatsThis(0) == "Fits a child"
    assert not group.itemIcon(1).isNull() and group.itemIcon(0).isNull()
    # A click on the disabled item chooses nothing; the hidden one is not there to click.
    click_caption(qtbot, group, 2)
    assert group.value == 0
    assert group.itemAt(group.captionRect(5).center()) == -1
    # The tool tip shows for a hover event over the disabled item.
    at = group.captionRect(2).center().toPoint()
    QApplication.sendEvent(group, QHelpEvent(QEvent.Type.ToolTip, at, group.mapToGlobal(at)))
    assert QToolTip.isVisible() and QToolTip.text() == "Sold out until Monday"
    QToolTip.hideText()
    with pytest.raises(quorvel.QuorvelError) as e:
        group.setItemEnabled(10000, False)
    assert (e.value.number, e.value.member) == (9, "ItemEnabled")

