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

import functools

from PyQt6 import QtWidgets  # noqa: F401  (loads the PyQt6 modules the bindings import)

from . import QuorvelError
from ._core import _facades, members
from ._qt import (QuorvelEventHandler, QuorvelKeyEvent, QuorvelKeyPressEvent, QuorvelMouseEvent,
                  QuorvelWidget)

__all__ = ["QuorvelWidget", "QuorvelEventHandler", "QuorvelMouseEvent", "QuorvelKeyEvent",
           "QuorvelKeyPressEvent", "QuorvelError"]

# The widget's setters and methods that report a refusal through its error(code, where)
# signal; each raises it as QuorvelError. The others cannot fail or return what failed.
_RAISING = ("setItemEnabled", "setItemVisible", "setItemToolTip", "setItemWhatsThis",
            "setItemIcon", "setModel", "setRootIndex", "setCaptionNames", "setCaptions",
            "setCols", "setRows", "setColWidth", "setRowHeight", "setValue", "setCheckedIndex",
            "setCaption", "setAutoAlign", "setForeColor", "setBackColor", "setBorderStyle",
            "setAppearance", "setXDistance", "setYDistance", "setLeftTitle", "setClearValueKey",
            "setClearValue", "captionsEdit", "showAboutBox")

# The control's member a failure names, by what the widget calls it: its facade name ("setCols"
# and "cols" are Cols, "setXDistance" X_Distance, "captionsEdit" CaptionsEdit), from the
# control's own tables; then the widget's names for members under another name.
_MEMBERS = {facade.lower(): name for name, facade in _facades()}
_MEMBERS.update((name.lower(), name) for name, _ in members())
_OTHER_NAMES = {"setCaptions": "CaptionNames", "setCheckedIndex": "Value",
                "setItemWhatsThis": "ItemHelpText", "setItemIcon": "ItemIcon"}


def _member(where):
    if where in _OTHER_NAMES:
        return _OTHER_NAMES[where]
    bare = where[3:] if where.startswith("set") else where
    return _MEMBERS.get(bare.lower(), where)


def _raising(name):
    call = getattr(QuorvelWidget, name)

    @functools.wraps(call)
    def raising(self, *args, **kwargs):
        refused = []

        def report(code, where):
            if not refused:
                refused.append((code, where))

        self.error.connect(report)
        try:
            result = call(self, *args, **kwargs)
        finally:
            self.error.disconnect(report)
        if refused:
            code, where = refused[0]
            raise QuorvelError(code, _member(where))
        return result

    setattr(QuorvelWidget, name, raising)


for _name in _RAISING:
    _raising(_name)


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
