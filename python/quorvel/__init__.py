"""Quorvel, the option-group control, for Python programs.

quorvel.qt   QuorvelWidget, the control as a PyQt6 widget.
quorvel.core The control without a screen, on the in-memory host (no Qt), and form files.

Neither is imported here: quorvel.core works where PyQt6 is not installed.
"""

from ._version import __version__

__all__ = ["QuorvelError", "FormError", "__version__"]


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
        # The control's own words for its errors, as its containers show them. An error made by
        # __new__ alone has no number and member of its own but may have them as its arguments.
        from ._core import _error_text
        number = getattr(self, "number", None)
        member = getattr(self, "member", None)
        if (number is None or member is None) and len(self.args) == 2:
            number, member = self.args
        try:
            return _error_text(int(number), str(member))
        except (TypeError, ValueError, OverflowError):
            return super().__str__()


class FormError(Exception):
    """A form file could not be read or written; the message names the file, the place and what
    was wrong there."""
