"""The QML type from a PyQt6 program: pick_size_quick.py loads its QML file, which imports
Quorvel; Python reads and sets the item's properties, calls its invokables and hears its
signals, and a click on the window chooses."""

import importlib.util
import os
import pathlib

import pytest
from PyQt6.QtCore import QPoint, Qt
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtTest import QTest

EXAMPLE = pathlib.Path(__file__).parents[2] / "examples" / "python" / "pick_size_quick.py"


@pytest.fixture(scope="module")
def app():
    os.environ.setdefault("QT_QUICK_BACKEND", "software")
    return QGuiApplication.instance() or QGuiApplication([])


@pytest.fixture
def example():
    found = importlib.util.spec_from_file_location("pick_size_quick", EXAMPLE)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def test_the_example_loads_and_a_click_chooses(app, example):
    engine = QQmlApplicationEngine()
    engine.addImportPath(os.environ["QUORVEL_QML_DIR"])
    window, group, label = example.load(engine)
    assert QTest.qWaitForWindowExposed(window)
    assert group.property("count") == 3
    assert group.property("currentIndex") == -1
    chosen = []
    group.activated.connect(chosen.append)

    rect = group.captionRect(2)
    centre = group.mapToScene(rect.center()).toPoint()
    QTest.mouseClick(window, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, centre)
    assert group.property("currentIndex") == 2
    assert chosen == [2]
    assert label.property("text") == "You chose Large"

    # A program's change: the property and its signal, no activation.
    changes = []
    group.currentIndexChanged.connect(lambda: changes.append(group.property("currentIndex")))
    group.setProperty("currentIndex", 0)
    assert changes == [0]
    assert chosen == [2]


def test_properties_and_the_items_own_state_from_python(app, example):
    engine = QQmlApplicationEngine()
    engine.addImportPath(os.environ["QUORVEL_QML_DIR"])
    window, group, _ = example.load(engine)
    group.setProperty("rows", 2)
    group.setProperty("captions", ["a", "b", "c", "d", "e", "f"])
    assert group.property("count") == 6
    assert group.itemText(5) == "f"
    group.setItemEnabled(4, False)
    assert group.itemEnabled(4) is False
    assert group.itemEnabled(3) is True
    errors = []
    group.error.connect(lambda code, where: errors.append((code, where)))
    group.setProperty("currentIndex", -5)
    assert errors == [(380, "setCurrentIndex")]
    assert group.property("currentIndex") == -1
