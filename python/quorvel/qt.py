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
from ._qt import (QuorvelEventHandler, QuorvelKeyEvent, QuorvelKeyPressEvent, QuorvelMouseEvent,
                  QuorvelWidget)

__all__ = ["QuorvelWidget", "QuorvelEventHandler", "QuorvelMouseEvent", "QuorvelKeyEvent",
           "QuorvelKeyPressEvent", "QuorvelError"]

# The Qt properties that are Python properties. `font` and `enabled` are QWidget's own
# (font(), setFont(), isEnabled(), setEnabled()).
_PROPERTIES = ("look", "captionNames", "captions", "cols", "rows", "colWidth", "rowHeight",
               "value", "checkedIndex", "caption", "autoAlign", "foreColor", "backColor",
               "borderStyle", "appearance", "xDistance", "yDistance", "leftTitle",
               "clearValueKey", "clearValue")


def _add_property(name):
    getter = getattr(QuorvelWidget, "_" + name)
    setter = getattr(QuorvelWidget, "set" + name[0].upper() + name[1:])
    doc = f"The Qt property {name}; setting it raises QuorvelError when the control refuses."
    setattr(QuorvelWidget, name, property(getter, setter, doc=doc))


for _name in _PROPERTIES:
    _add_property(_name)
del _name
