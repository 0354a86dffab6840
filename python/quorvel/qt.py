"""QuorvelWidget, the option-group control, for PyQt6 programs.

    from quorvel.qt import QuorvelWidget

    size = QuorvelWidget()
    size.cols = 3
    size.captionNames = "Small;Medium;Large;"
    size.captionsEdit()
    size.valueChanged.connect(lambda value: print("chosen", value))

The widget's Qt properties are Python properties; their setters are also methods and slots
(size.setCols(3)). controlProperty, setControlProperty and callControlMethod reach the control's
members by its own names (X_Distance, CaptionNames, ...). Every failure raises
quorvel.QuorvelError with the error number and the control's member name.

The event signals carry plain values (mouseDown(buttons, modifiers, position), keyDown(key,
modifiers), keyPress(text)). A program that changes an event's arguments subclasses
QuorvelEventHandler and sets it with setEventHandler: its methods get the control's own
arguments (event.keyCode = 0 reaches the control); they must not keep the object.
"""

from PyQt6 import QtWidgets  # noqa: F401  (loads the PyQt6 modules the bindings import)

from . import QuorvelError  # noqa: F401  (part of this module's interface)
from ._core import _facades, members
from ._qt import (QuorvelEventHandler, QuorvelKeyEvent, QuorvelKeyPressEvent, QuorvelMouseEvent,
                  QuorvelWidget)

__all__ = ["QuorvelWidget", "QuorvelEventHandler", "QuorvelMouseEvent", "QuorvelKeyEvent",
           "QuorvelKeyPressEvent", "QuorvelError"]

# The control's member a refusal names, by the widget's function that reported it (the bindings
# ask): the member whose facade name it carries ("setCols" Cols, "setXDistance" X_Distance,
# "captionsEdit" CaptionsEdit), from the control's own tables, or the widget's own names for
# members it calls otherwise; a function of the widget alone names itself ("setModel").
_MEMBERS = {facade.lower(): name for name, facade in _facades()}
_MEMBERS.update((name.lower(), name) for name, _ in members())
_OTHER_NAMES = {"setCaptions": "CaptionNames", "setCheckedIndex": "Value",
                "setItemWhatsThis": "ItemHelpText", "setItemIcon": "ItemIcon"}


def _member(where):
    if where in _OTHER_NAMES:
        return _OTHER_NAMES[where]
    bare = where[3:] if where.startswith("set") else where
    return _MEMBERS.get(bare.lower(), where)


# The Qt properties that are Python properties: those whose getter the bindings keep as
# `_name`. `font` and `enabled` are QWidget's own (font(), setFont(), isEnabled(),
# setEnabled()).
def _add_property(name):
    getter = getattr(QuorvelWidget, "_" + name)
    setter = getattr(QuorvelWidget, "set" + name[0].upper() + name[1:])
    doc = f"The Qt property {name}; setting it raises QuorvelError when the control refuses."
    setattr(QuorvelWidget, name, property(getter, setter, doc=doc))


_meta = QuorvelWidget.staticMetaObject
for _index in range(_meta.propertyOffset(), _meta.propertyCount()):
    _name = _meta.property(_index).name()
    if hasattr(QuorvelWidget, "_" + _name):
        _add_property(_name)
del _meta, _index, _name
