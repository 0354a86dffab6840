#!/usr/bin/env python3
"""Pick a size in Qt Quick: a PyQt6 program loads pick_size.qml, which imports Quorvel.

    QML_IMPORT_PATH=build/qml python3 examples/python/pick_size_quick.py
    QML_IMPORT_PATH=build/qml python3 examples/python/pick_size_quick.py --screenshot pick.png

Installed, the module Quorvel lies among Qt's own and needs no import path. With --screenshot
the program chooses "Medium", saves a picture of the window and exits.
"""

import argparse
import pathlib
import sys

from PyQt6.QtCore import QTimer, QUrl
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtQuick import QQuickItem

QML = pathlib.Path(__file__).with_name("pick_size.qml")


def load(engine):
    """Loads the window; returns it, the group and the label."""
    engine.load(QUrl.fromLocalFile(str(QML)))
    if not engine.rootObjects():
        raise RuntimeError("pick_size.qml did not load (is Quorvel on the QML import path?)")
    window = engine.rootObjects()[0]
    group = window.findChild(QQuickItem, "group")
    label = window.findChild(QQuickItem, "choice")

    def show_choice(index):
        label.setProperty("text", "You chose " + group.itemText(index) if index >= 0
                          else "Nothing chosen")

    # A choice the user makes; a program's own (currentIndex set) is no activation.
    group.activated.connect(show_choice)
    return window, group, label


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", metavar="PNG")
    args = parser.parse_args()
    app = QGuiApplication(sys.argv)
    engine = QQmlApplicationEngine()
    window, group, label = load(engine)
    if not args.screenshot:
        return app.exec()
    group.setProperty("currentIndex", 1)
    label.setProperty("text", "You chose " + group.itemText(1))

    def save():
        app.exit(0 if window.grabWindow().save(args.screenshot) else 1)

    QTimer.singleShot(200, save)
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
