# QuorvelWidget with a PyQt6 QStandardItemModel: the rows as the items, their changes as they
# happen, the choice following its row, and the members a model decides refused.
import pytest

pytest.importorskip("PyQt6.QtWidgets")
pytest.importorskip("pytestqt")

from PyQt6.QtCore import Qt  # noqa: E402
from PyQt6.QtGui import QStandardItem, QStandardItemModel  # noqa: E402
from PyQt6.QtTest import QAbstractItemModelTester  # noqa: E402

import quorvel  # noqa: E402
from quorvel.qt import QuorvelWidget  # noqa: E402

CODE = Qt.ItemDataRole.UserRole


def sizes():
    """Small, Medium and Large with the codes S, M and L under the role named "code"."""
    model = QStandardItemModel()
    roles = model.roleNames()
    roles[CODE] = b"code"
    model.setItemRoleNames(roles)
    for text, code in (("Small", "S"), ("Medium", "M"), ("Large", "L")):
        item = QStandardItem(text)
        item.setData(code, CODE)
        model.appendRow(item)
    return model


@pytest.fixture
def group(qtbot):
    widget = QuorvelWidget()
    qtbot.addWidget(widget)
    widget.show()
    qtbot.waitExposed(widget)
    return widget


def test_the_rows_are_the_items_as_they_change(qtbot, group):
    model = sizes()
    tester = QAbstractItemModelTester(  # noqa: F841 (checks the model while it lives)
        model, QAbstractItemModelTester.FailureReportingMode.Warning)
    group.setValueRole("code")
    group.setModel(model)
    assert group.captions == ["Small", "Medium", "Large"]
    assert group.rows == 3
    group.value = group.indexOfValue("L") + 1
    assert group.currentValue() == "L"

    # A row before the choice: the choice moves with its row.
    with qtbot.waitSignal(group.valueChanged) as moved:
        model.insertRow(0, QStandardItem("Tiny"))
    assert moved.args == [4]
    assert group.captions == ["Tiny", "Small", "Medium", "Large"]
    assert group.currentValue() == "L"

    # Its text and state follow the model.
    model.item(1).setText("Little")
    model.item(2).setEnabled(False)
    model.item(2).setToolTip("out of stock")
    assert group.captions[1] == "Little"
    assert not group.itemEnabled(2)
    assert group.itemToolTip(2) == "out of stock"

    # The chosen row removed: no choice.
    with qtbot.waitSignal(group.currentValueChanged) as cleared:
        model.removeRow(3)
    assert group.value == 0
    assert cleared.args == [None]


def test_members_the_model_decides_are_refused(group):
    model = sizes()
    group.setModel(model)
    with pytest.raises(quorvel.QuorvelError) as refused:
        group.captionNames = "X;"
    assert refused.value.number == 383
    with pytest.raises(quorvel.QuorvelError):
        group.setItemEnabled(0, False)
    assert group.captionNames == "Small;Medium;Large;"

    # Without the model the items stay, the program's again.
    group.setModel(None)
    assert group.model() is None
    assert group.captions == ["Small", "Medium", "Large"]
    group.captions = ["A", "B", "C"]
    assert group.captions == ["A", "B", "C"]


def test_the_widget_keeps_the_model_alive(group):
    group.setModel(sizes())
    import gc
    gc.collect()
    assert group.model() is not None
    assert group.model().rowCount() == 3
    group.model().appendRow(QStandardItem("Huge"))
    assert group.captions[-1] == "Huge"
