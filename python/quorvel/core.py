"""The option-group control without a screen, on the in-memory host, and form files.

    from quorvel.core import Control

    c = Control()
    c.put("Cols", 3)
    c.put("CaptionNames", "Small;Medium;Large;")
    c.show()
    c.call("CaptionsEdit")
    c.on("Click", lambda event: print("chosen", c.get("Value")))
    c.click("Label1", 1)                  # prints: chosen 2

Every failure of the control raises quorvel.QuorvelError with its error number and the member
that failed. A handler's exception is raised by the call that made the control raise the event.
"""

import os
from dataclasses import dataclass, field

from . import FormError, QuorvelError  # noqa: F401  (part of this module's interface)
from ._core import Font, Value, as_value, events, members
from ._core import Control as _Control
from . import _core

__all__ = ["Control", "Event", "Font", "Value", "as_value", "members", "events",
           "Form", "FormControl", "load_form", "save_form", "parse_form", "serialize_form",
           "QuorvelError", "FormError"]

_EVENT_PARAMS = {name.lower(): params for name, params in events()}


class Event:
    """One event as a handler receives it: its name and its arguments by name.

    MouseDown, MouseMove, MouseUp: Button, Shift, x, y; KeyDown, KeyUp: KeyCode, Shift;
    KeyPress: KeyAscii. Names match without regard to case (event.button, event.Button).
    The arguments are the control's own: a handler may change them (event.KeyCode = 0), and the
    control goes on with the new values.
    """

    __slots__ = ("name", "args", "_names")

    def __init__(self, name, args):
        object.__setattr__(self, "name", name)
        object.__setattr__(self, "args", args)
        object.__setattr__(self, "_names",
                           [p.lower() for p in _EVENT_PARAMS.get(name.lower(), [])])

    def _index(self, attr):
        try:
            return self._names.index(attr.lower())
        except ValueError:
            raise AttributeError(f"{self.name} has no argument {attr!r}") from None

    def __getattr__(self, attr):
        return self.args[self._index(attr)]

    def __setattr__(self, attr, value):
        self.args[self._index(attr)] = value

    def __repr__(self):
        shown = " ".join(str(a) for a in self.args)
        return f"<Event {self.name}{' ' + shown if shown else ''}>"


class Control(_Control):
    """One control placed on its own in-memory container."""

    def on(self, event, handler):
        """From now on handler(event) runs each time the control raises `event` (Click,
        DblClick, MouseDown, MouseMove, MouseUp, KeyDown, KeyPress, KeyUp); None removes it."""
        if handler is None:
            self._set_handler(event, None)
            return
        if not callable(handler):
            raise TypeError("an event handler must be callable")
        self._set_handler(event, lambda name, args: handler(Event(name, args)))

    def on_changed(self, handler):
        """handler(name) runs each time the control reports a property change; None removes it."""
        self._set_on_changed(handler)

    def on_modal(self, handler):
        """handler(title) runs when the control shows a modal dialog (the dialog is then answered
        by its default button); None removes it."""
        self._set_on_modal(handler)


@dataclass
class FormControl:
    """One control of a form: its name, its place in twips and its settings (a new control has
    the control's design size)."""
    name: str
    left: float = 0.0
    top: float = 0.0
    width: float = _core._design_size[0]
    height: float = _core._design_size[1]
    bag: dict = field(default_factory=dict)


@dataclass
class Form:
    """A form: its client size in twips, its caption, its controls and its look ("classic",
    the control's own, or "native", the platform's widgets)."""
    width: float = 6000.0
    height: float = 4000.0
    caption: str = ""
    controls: list = field(default_factory=list)
    look: str = "classic"


def _from_dict(d):
    return Form(d["width"], d["height"], d["caption"],
                [FormControl(**c) for c in d["controls"]], d["look"])


def _to_dict(form):
    if not isinstance(form, Form):
        raise TypeError("save_form takes a quorvel.core.Form")
    controls = []
    for c in form.controls:
        if not isinstance(c, FormControl):
            raise TypeError("a form's controls are quorvel.core.FormControl objects")
        controls.append({"name": c.name, "left": c.left, "top": c.top, "width": c.width,
                         "height": c.height, "bag": c.bag})
    return {"width": form.width, "height": form.height, "caption": form.caption,
            "look": form.look, "controls": controls}


def load_form(path):
    """Reads a form file; FormError names the file, the place and what was wrong there."""
    return _from_dict(_core._load_form(os.fsdecode(path)))


def save_form(path, form):
    """Replaces the file with the form; on failure (FormError) the previous file is left as it
    was."""
    _core._save_form(os.fsdecode(path), _to_dict(form))


def parse_form(text, source_name="<text>"):
    """Reads a form from the text of a form file."""
    return _from_dict(_core._parse_form(text, source_name))


def serialize_form(form):
    """The text of the form file for the form."""
    return _core._serialize_form(_to_dict(form))
