# The headless control from Python: the same click sequences and caption splits as the C++
# tests, events to Python callables, typed bags and the errors.
import os
import shlex
import subprocess

import pytest

import quorvel
from quorvel.core import Control, Font, Value, as_value


def shown(rows=1, cols=1, **props):
    c = Control()
    c.resize(2100, 645)
    c.show()
    c.put("Cols", cols)
    c.put("Rows", rows)
    for name, value in props.items():
        c.put(name, value)
    return c


def looks(c):
    """The items whose selected glyph shows."""
    items = c.inspect("state")["items"]
    return [i for i in range(items) if c.inspect("Image2", i)["visible"]]


def marks(c):
    """The items whose caption carries the focus mark."""
    items = c.inspect("state")["items"]
    return [i for i in range(items) if c.inspect("Label1", i)["border"] == 1]


# clicks: item indices, or -1 for the surface; then Value, CurrentItem, FocusItem, the selected
# looks, the focus marks and the number of Click events.
@pytest.mark.parametrize("clear_value, clicks, value, current, focus, sel, marked, click_events", [
    (False, [4], 5, 4, 4, [4], [4], 1),
    (False, [1, 4], 5, 4, 4, [4], [4], 2),
    (True, [4, 4], 0, 4, 4, [], [4], 2),
    (False, [-1], 1, 0, 0, [0], [0], 1),
    (True, [2, 2, -1], 3, 2, 2, [2], [2], 3),
    (True, [5, -1], 0, 5, 5, [], [5], 2),
])
def test_click_sequences(clear_value, clicks, value, current, focus, sel, marked, click_events):
    c = shown(2, 3, ClearValue=clear_value)
    seen = []
    c.on("Click", lambda event: seen.append((event.name, c.get("Value"))))
    for item in clicks:
        if item < 0:
            c.click_surface()
        else:
            c.click("Label1", item)
    state = c.inspect("state")
    assert (state["Value"], state["CurrentItem"], state["FocusItem"]) == (value, current, focus)
    assert looks(c) == sel
    assert marks(c) == marked
    assert len(seen) == click_events
    # The handler ran after the choice: it saw the new value.
    assert seen[-1] == ("Click", value)


@pytest.mark.parametrize("captions, error, labels", [
    ("A;B;C;", None, ["A", "B", "C"]),
    ("A;;C;", None, ["A", "", "C"]),
    ("A;B;C;D;", None, ["A", "B", "C"]),
    ("A;B", 5, ["A", "", ""]),
])
def test_captions_edit_splits_the_list(captions, error, labels):
    c = shown(1, 3, Value=2)
    c.put("CaptionNames", captions)
    changes = []
    c.on_changed(changes.append)
    if error is None:
        c.call("CaptionsEdit")
    else:
        with pytest.raises(quorvel.QuorvelError) as e:
            c.call("CaptionsEdit")
        assert (e.value.number, e.value.member) == (error, "CaptionsEdit")
    assert [c.inspect("Label1", i)["caption"] for i in range(3)] == labels
    assert [c.inspect("ItemCaptions", i + 1) for i in range(3)] == labels
    # The list, the selection and the reports stay as they were.
    assert changes == []
    assert c.get("CaptionNames") == captions
    assert looks(c) == [1]


def test_reading_a_bag_splits_the_stored_captions():
    c = Control()
    c.read({"Cols": 2, "CaptionNames": "Yes;No;"})
    assert c.inspect("ItemCaptions", 2) == "No"
    # Three cells and one stored caption: the read fails at the second cell, after the first.
    partly = Control()
    with pytest.raises(quorvel.QuorvelError) as e:
        partly.read({"Cols": 3, "CaptionNames": "Only;"})
    assert (e.value.number, e.value.member) == (5, "ReadProperties")
    assert partly.inspect("ItemCaptions", 1) == "Only"
    assert partly.get("Cols") == 3


def test_keys_move_the_mark_and_handlers_change_the_arguments():
    c = shown(1, 3)
    c.click("Label1", 0)
    seen = []

    def eat_letters(event):
        seen.append((event.KeyCode, event.shift))
        if event.keycode == 65:
            event.KeyCode = 0

    c.on("KeyDown", eat_letters)
    assert c.key_down(39) == (39, 0)  # Right: the mark moves to item 1
    assert c.inspect("state")["FocusItem"] == 1
    assert c.key_down(13) == (13, 0)  # Enter chooses the marked item
    assert c.get("Value") == 2
    assert c.key_down(65, 2) == (0, 2)
    assert seen == [(39, 0), (13, 0), (65, 2)]
    c.on("KeyDown", None)
    assert c.key_down(65, 2) == (65, 2)


def test_mouse_events_pass_their_arguments_and_take_changes_back():
    c = shown()
    got = []

    def handler(event):
        got.append((event.name, event.button, event.shift, event.x, event.y))
        event.x = 1.5

    for name in ("MouseDown", "MouseMove", "MouseUp"):
        c.on(name, handler)
    assert c.mouse_down(1, 0, 120, 45.5) == (1, 0, 1.5, 45.5)
    assert c.mouse_move(0, 1, 10, 20) == (0, 1, 1.5, 20)
    assert c.mouse_up(2, 4, 0, 0) == (2, 4, 1.5, 0)
    assert got == [("MouseDown", 1, 0, 120, 45.5), ("MouseMove", 0, 1, 10, 20),
                   ("MouseUp", 2, 4, 0, 0)]


def test_a_handler_that_stores_a_bad_argument_fails_the_call():
    c = shown()
    c.on("KeyPress", lambda event: setattr(event, "KeyAscii", 70000))
    with pytest.raises(ValueError, match="out of range"):
        c.key_press(97)


def test_a_handler_exception_reaches_the_caller_after_the_control_finished():
    c = shown(1, 3)

    def fail(event):
        raise RuntimeError("handler failed")

    c.on("Click", fail)
    with pytest.raises(RuntimeError, match="handler failed"):
        c.click("Image1", 2)
    assert c.get("Value") == 3  # the control completed the click
    c.on("Click", None)
    c.click("Image1", 0)
    assert c.get("Value") == 1


def test_handlers_that_raise_their_own_event_are_stopped():
    c = shown()
    depth = []

    def again(event):
        depth.append(1)
        c.click_surface()

    c.on("Click", again)
    with pytest.raises(RecursionError):
        c.click_surface()
    assert len(depth) == 32  # the handler depth the container allows


@pytest.mark.parametrize("call, number, member", [
    (lambda c: c.get("NoSuchThing"), 438, "NoSuchThing"),
    (lambda c: c.get("CaptionsEdit"), 438, "CaptionsEdit"),
    (lambda c: c.call("Cols"), 438, "Cols"),
    (lambda c: c.put("BorderStyle", 7), 380, "BorderStyle"),
    (lambda c: c.put("Cols", 40000), 6, "Cols"),
    (lambda c: c.put("Cols", "three"), 13, "Cols"),
    (lambda c: c.click("Image1", 1), 9, "Image1"),
    (lambda c: c.inspect("Label1", -1), 9, "Label1"),
    (lambda c: c.inspect("ItemCaptions", 10001), 9, "ItemCaptions"),
    (lambda c: c.resize(float("nan"), 645), 380, "Width"),
    (lambda c: c.resize(float("inf"), 645), 380, "Width"),
    (lambda c: c.resize(2100, float("-inf")), 380, "Height"),
    (lambda c: c.put("Font", Font(size=float("nan"))), 380, "Font"),
])
def test_failures_raise_the_error_number_and_member(call, number, member):
    c = shown()
    with pytest.raises(quorvel.QuorvelError) as e:
        call(c)
    assert (e.value.number, e.value.member) == (number, member)
    assert str(number) in str(e.value) and member in str(e.value)


# resize(w, h) set the width and then failed on a height that is no size, keeping the new width.
@pytest.mark.parametrize("width, height, member", [
    (100, float("nan"), "Height"),
    (200, -1, "Height"),
    (float("inf"), 700, "Width"),
    (-5, float("nan"), "Width"),
])
def test_a_refused_resize_changes_neither_width_nor_height(width, height, member):
    c = shown()
    c.resize(3000, 1500)
    with pytest.raises(quorvel.QuorvelError) as e:
        c.resize(width, height)
    assert (e.value.number, e.value.member) == (380, member)
    size = c.inspect("control")
    assert (size["width"], size["height"]) == (3000, 1500)


# The control's own words for each of its error numbers, as its containers show them.
@pytest.mark.parametrize("number, words", [
    (5, "invalid procedure call or argument"),
    (6, "overflow"),
    (9, "subscript out of range"),
    (13, "type mismatch"),
    (380, "invalid property value"),
    (383, "set by the items' model"),
    (424, "object required"),
    (438, "no such property or method"),
])
def test_an_error_reads_in_the_controls_words(number, words):
    assert str(quorvel.QuorvelError(number, "Cols")) == f"Cols: error {number} ({words})"


def test_an_error_without_words_reads_as_its_number():
    assert str(quorvel.QuorvelError(7, "Rows")) == "Rows: error 7"
    assert str(quorvel.QuorvelError(2 ** 70, "Rows")) == f"Rows: error {2 ** 70}"
    with pytest.raises(quorvel.QuorvelError) as e:
        shown().get("NoSuchThing")
    assert str(e.value) == "NoSuchThing: error 438 (no such property or method)"


# str() of an error made by __new__ alone raised AttributeError, so that a traceback showing it
# read "<exception str() failed>".
@pytest.mark.parametrize("args, text", [
    ((), ""),
    ((380, "Cols"), "Cols: error 380 (invalid property value)"),
    (("three",), "three"),
    (("x", "Cols"), "('x', 'Cols')"),
])
def test_an_error_whose_init_never_ran_still_reads(args, text):
    assert str(quorvel.QuorvelError.__new__(quorvel.QuorvelError, *args)) == text


def test_properties_by_name_and_the_change_reports():
    c = shown()
    changes = []
    c.on_changed(changes.append)
    c.put("cols", 0)  # names match without regard to case; the layout raises Cols to 1
    assert changes == ["Cols", "Cols"]
    assert c.get("Cols") == 1
    c.put("ForeColor", 0x8000000F)
    assert c.get("ForeColor") == 0x8000000F
    c.put("Font", Font("DejaVu Sans", 12, bold=True))
    assert c.get("Font") == Font("DejaVu Sans", 12, True, False, False, False)
    c.put("ClearValue", 1)  # a number keeps its 16 bits in a Boolean
    assert c.get("ClearValue") == 1
    c.put("AutoAlign", True)
    assert c.get("AutoAlign") is True


def test_inspect_gives_the_fields_of_the_automation_language():
    c = shown()
    c.put("Caption", "Size")
    assert list(c.inspect("control")) == ["width", "height", "enabled"]
    frame = c.inspect("Frame1")
    assert list(frame) == ["left", "top", "width", "height", "visible", "enabled", "caption",
                           "border", "appearance"]
    assert (frame["caption"], frame["border"], frame["appearance"]) == ("Size", 1, 1)
    assert list(c.inspect("Image3", 0)) == ["left", "top", "width", "height", "visible", "enabled"]
    assert list(c.inspect("Label1", 0))[-2:] == ["border", "caption"]
    assert list(c.inspect("state")) == ["CurrentItem", "FocusItem", "Value", "items"]
    with pytest.raises(ValueError):
        c.inspect("Frame2")


def test_inspect_gives_what_the_automation_language_prints():
    """The same control built through quorvel-shell and through Python: every target's fields, in
    order, with the same values."""
    shell = os.environ.get("QUORVEL_SHELL")
    if not shell:
        pytest.skip("QUORVEL_SHELL is not set (CTest sets it)")
    targets = [("control", None), ("Frame1", None), ("state", None), ("item", 1), ("Image1", 3),
               ("Image2", 2), ("Image3", 0), ("Label1", 3), ("ItemCaptions", 2)]
    script = ["new", "show", "put Cols 2", "put Rows 2", 'put Caption "Size \\"S\\""',
              'put CaptionNames "Small;Medium;Large;Huge;"', "call CaptionsEdit",
              'putitem ItemToolTip 1 "Sold out"', "click Label1 2"]
    script += [f"inspect {t}" + ("" if i is None else f" {i}") for t, i in targets]
    run = subprocess.run([shell], input="\n".join(script) + "\n", capture_output=True,
                         text=True, timeout=60)
    assert run.returncode == 0, run.stdout + run.stderr
    printed = run.stdout.splitlines()[-len(targets):]

    c = shown(2, 2, Caption='Size "S"', CaptionNames="Small;Medium;Large;Huge;")
    c.call("CaptionsEdit")
    c.put_item("ItemToolTip", 1, "Sold out")
    c.click("Label1", 2)
    for (target, index), line in zip(targets, printed):
        got = c.inspect(target, index)
        words = shlex.split(line)
        if target == "ItemCaptions":
            assert words == [f"ItemCaptions({index})", "=", got]
            continue
        assert words[0] == target + ("" if index is None else f"({index})")
        fields = [w.split("=", 1) for w in words[1:]]
        assert [name for name, _ in fields] == list(got), line
        for name, text in fields:
            value = got[name]
            if isinstance(value, bool):
                assert text == str(value), (line, name)
            elif isinstance(value, (int, float)):
                assert float(text) == value, (line, name)
            else:
                assert text == value, (line, name)


# The values as the automation language's inspect gives them, in Python's types: twips as float,
# flags as bool, numbers as int. A new control on the in-memory host, 2100 x 645 twips, one item.
@pytest.mark.parametrize("target, index, fields", [
    ("control", None, {"width": 2100.0, "height": 645.0, "enabled": True}),
    ("state", None, {"CurrentItem": 0, "FocusItem": 0, "Value": 0, "items": 1}),
    ("item", 0, {"enabled": True, "visible": True, "tooltip": "", "helptext": ""}),
    ("image1", 0, {"visible": True, "enabled": True}),
    ("image2", 0, {"visible": False}),  # nothing chosen: the chosen glyph is hidden
])
def test_inspect_gives_typed_values(target, index, fields):
    c = shown()
    got = c.inspect(target, index)
    assert {k: got[k] for k in fields} == fields
    assert all(type(got[k]) is type(v) for k, v in fields.items())


@pytest.mark.parametrize("target, index, message", [
    ("state", 0, 'inspect("state") takes no index'),
    ("Label1", None, 'inspect("Label1") needs an index'),
])
def test_inspect_says_when_an_index_is_wrong(target, index, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(").replace(")", r"\)")):
        shown().inspect(target, index)


def test_bags_keep_their_types():
    c = shown(1, 2, CaptionNames="Tea;Coffee;", ForeColor=0x000000FF, Value=2)
    bag = c.write()
    assert bag["Cols"] == Value("Integer", 2)
    assert bag["ForeColor"] == Value("Long", 0xFF)
    assert bag["CaptionNames"] == Value("String", "Tea;Coffee;")
    # Equal to the default: left out.
    assert "Rows" not in bag
    again = Control()
    again.read(bag)
    assert again.write() == bag
    assert again.inspect("ItemCaptions", 2) == "Coffee"


@pytest.mark.parametrize("value, expected", [
    (None, Value("Empty")),
    (True, Value("Boolean", -1)),
    (-32768, Value("Integer", -32768)),
    (32768, Value("Long", 32768)),
    (2 ** 31, Value("Double", 2.0 ** 31)),
    (2.5, Value("Double", 2.5)),
    ("x", Value("String", "x")),
])
def test_python_values_take_the_literal_types(value, expected):
    assert as_value(value) == expected


@pytest.mark.parametrize("type_, value, error", [
    ("Integer", 32768, ValueError),
    ("Long", 2 ** 31, ValueError),
    ("Single", 1e39, ValueError),
    ("String", 3, TypeError),
    ("Currency", 1, ValueError),
])
def test_typed_values_check_their_range(type_, value, error):
    with pytest.raises(error):
        Value(type_, value)


def test_the_about_box_is_answered_by_its_default_button():
    c = Control()
    titles = []
    c.on_modal(titles.append)
    c.call("ShowAboutBox")
    assert titles == ["About Quorvel"]


def test_item_properties_by_name_index_first():
    c = shown(1, 3)
    changes = []
    c.on_changed(changes.append)
    c.put_item("ItemEnabled", 1, False)
    c.put_item("ItemToolTip", 2, "Sold out")
    assert changes == ["ItemEnabled", "ItemToolTip"]
    assert c.get_item("itemenabled", 1) is False
    assert c.inspect("item", 2) == {"enabled": True, "visible": True, "tooltip": "Sold out",
                                    "helptext": ""}
    # A disabled item ignores clicks and the arrows skip it.
    c.click("Label1", 1)
    assert c.get("Value") == 0
    c.click("Label1", 0)
    c.key_down(39)
    assert c.inspect("state")["FocusItem"] == 2
    for call, number in [(lambda: c.get_item("ItemEnabled", 10000), 9),
                         (lambda: c.get("ItemEnabled"), 438),
                         (lambda: c.get_item("Cols", 0), 438)]:
        with pytest.raises(quorvel.QuorvelError) as e:
            call()
        assert e.value.number == number


def test_a_control_whose_handlers_refer_to_it_is_collected():
    import gc
    import weakref

    def placed():
        c = Control()
        c.on("Click", lambda event: c.get("Value"))
        c.on_changed(lambda name: c)
        return weakref.ref(c)

    alive = placed()
    gc.collect()
    assert alive() is None


def test_the_pointer_goes_to_what_lies_under_it():
    # The frame covers the control but for a strip 50 twips high along its bottom edge.
    c = shown()
    log = []
    for name in ("Click", "DblClick", "MouseDown", "MouseMove", "MouseUp"):
        c.on(name, lambda event: log.append((event.name, *event.args)))
    c.pointer_click(150, 300)  # the item's caption
    assert log == [("Click",)] and c.get("Value") == 1
    c.pointer_click(1000, 100)  # the frame: nothing
    c.pointer_move(0, 0, 1000, 100)
    assert log == [("Click",)]
    log.clear()
    # A button held on the surface keeps the pointer there.
    c.pointer_press(1, 0, 120, 615)
    c.pointer_move(1, 0, 1000, 100)
    c.pointer_release(1, 0, 1000, 100)
    assert log == [("MouseDown", 1, 0, 120, 615), ("MouseMove", 1, 0, 1000, 100),
                   ("MouseUp", 1, 0, 1000, 100)]
    log.clear()
    c.pointer_dblclick(300, 620, 1)
    assert log == [("MouseDown", 1, 1, 300, 620), ("MouseUp", 1, 1, 300, 620), ("Click",),
                   ("DblClick",), ("MouseUp", 1, 1, 300, 620)]
    with pytest.raises(ValueError, match="not 3"):
        c.pointer_press(3, 0, 1, 1)


@pytest.mark.parametrize("cls, use", [
    (Control, lambda o: o.put("Cols", 3)),
    (Control, lambda o: o.get("Cols")),
    (Control, lambda o: o.show()),
    (Control, lambda o: o.ambient_font),
    (Control, lambda o: o.on("Click", print)),
    (Font, lambda o: o.name),
    (Font, lambda o: repr(o)),
    (Font, lambda o: Control().put("Font", o)),
    (Value, lambda o: o.value),
    (Value, lambda o: as_value(o)),
])
def test_an_object_whose_init_never_ran_raises_type_error(cls, use):
    # __new__ alone makes the Python object but no C++ one behind it.
    with pytest.raises(TypeError, match="__init__ never ran"):
        use(cls.__new__(cls))
