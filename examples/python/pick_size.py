#!/usr/bin/env python3
"""Pick a size: a window with an option group and a label that shows the choice.

    PYTHONPATH=build/python python3 examples/python/pick_size.py
    PYTHONPATH=build/python python3 examples/python/pick_size.py --screenshot pick_size.png

With --screenshot the window chooses "Medium", saves a picture of itself and exits.
"""

import argparse
import sys

from PyQt6.QtWidgets import QApplication, QLabel, QVBoxLayout, QWidget

from quorvel import QuorvelError
from quorvel.qt import QuorvelWidget

SIZES = ["Small", "Medium", "Large"]


class PickSize(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Pick a size")
        layout = QVBoxLayout(self)

        self.group = QuorvelWidget()
        self.group.caption = "Size"
        self.group.cols = len(SIZES)
        self.group.colWidth = 75  # pixels
        self.group.captionNames = "".join(s + ";" for s in SIZES)
        self.group.captionsEdit()
        self.group.autoAlign = True
        layout.addWidget(self.group)

        self.choice = QLabel()
        layout.addWidget(self.choice)
        self.group.valueChanged.connect(self.show_choice)
        self.show_choice(self.group.value)

    def show_choice(self, value):
        self.choice.setText(f"You picked: {SIZES[value - 1]}" if value else "Nothing picked yet")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="PNG", help="save a picture and exit")
    args, qt_args = parser.parse_known_args()
    app = QApplication(sys.argv[:1] + qt_args)
    window = PickSize()
    window.show()
    if args.screenshot:
        try:
            window.group.value = 2
        except QuorvelError as e:
            sys.exit(f"pick_size: {e}")
        app.processEvents()
        if not window.grab().save(args.screenshot):
            sys.exit(f"pick_size: cannot write {args.screenshot}")
        return 0
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
