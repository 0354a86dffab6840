"""Quorvel, the option-group control, for Python programs.

quorvel.qt   QuorvelWidget, the control as a PyQt6 widget.
quorvel.core The control without a screen, on the in-memory host (no Qt), and form files.

Neither is imported here: quorvel.core works where PyQt6 is not installed.
"""

from ._version import __version__

__all__ = ["QuorvelError", "FormError", "__version__"]

# What the control's error numbers mean.
_MESSAGES = {
    5: "invalid procedure call or argument",
    6: "overflow",
    9: "subscript out of range",
    13: "type mismatch",
    380: "invalid property value",
    383: "set by the items' model",
    424: "object required",
    438: "object doesn't support this property or method",
}


class QuorvelError(Exception):
    """The control refused an operation.

    number: the control's error number (5, 6, 9, 13, 380, 438, ...).
    member: the member that failed: a property or method name such as "Cols", or an input
            handler such as "KeyDown".
    """

    def __init__(self, number, member):
        super().__init__(number, member)
        self.number = int(number)
        self.member = str(member)

    def __str__(self):
        what = _MESSAGES.get(self.number, "error")
        return f"{self.member}: error {self.number} ({what})"


class FormError(Exception):
    """A form file could not be read or written; the message names the file, the place and what
    was wrong there."""
