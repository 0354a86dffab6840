# Form files between C++ and Python: a file the C++ writer made reads into Python and writes back
# byte for byte; bad files give FormError naming what was wrong; a refused save keeps the file.
import os
import subprocess

import pytest

import quorvel
from quorvel.core import Control, Form, FormControl, Value, load_form, parse_form, save_form

SHELL = os.environ.get("QUORVEL_SHELL")


@pytest.fixture
def shell_form(tmp_path):
    """A form file written by the C++ form-file writer, through the headless shell."""
    if not SHELL:
        pytest.skip("QUORVEL_SHELL is not set (CTest sets it)")
    path = tmp_path / "shell.json"
    script = "\n".join([
        "new",
        "put Cols 3",
        'put CaptionNames "Small;Medium;Large;"',
        'put Caption "Size \\"S\\" \u00e9"',
        "put ForeColor 0x000000FF",
        'put Font Font("DejaVu Sans", 9.75, True, False, True, False)',
        "put ClearValue 1",
        "put X_Distance 120",
        "bag write",
        "bag set Ratio 2.5",
        "bag set Nothing Empty",
        f"bag save {path}",
    ]) + "\n"
    run = subprocess.run([SHELL], input=script, capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stdout + run.stderr
    assert run.stdout.splitlines()[-1] == "ok", run.stdout
    return path


def test_a_cpp_form_file_reads_and_writes_back_byte_for_byte(shell_form, tmp_path):
    form = load_form(shell_form)
    assert len(form.controls) == 1
    bag = form.controls[0].bag
    assert bag["Cols"] == Value("Integer", 3)
    assert bag["CaptionNames"] == Value("String", "Small;Medium;Large;")
    assert bag["ForeColor"] == Value("Long", 0xFF)
    assert bag["ClearValue"] == Value("Boolean", True)  # written as a Boolean: its bits 1 are True
    assert bag["Ratio"] == Value("Double", 2.5)
    assert bag["Nothing"] == Value("Empty")
    assert bag["Font"].value.name == "DejaVu Sans"

    copy = tmp_path / "copy.json"
    save_form(copy, form)
    assert copy.read_bytes() == shell_form.read_bytes()

    # The bag is the control's settings.
    c = Control()
    c.read(bag)
    assert c.inspect("ItemCaptions", 3) == "Large"
    assert c.get("X_Distance") == 120


def test_a_form_built_in_python_round_trips():
    form = Form(4800, 3600, "Order", [
        FormControl("size", 120, 240, 2100, 645, {"Cols": Value("Integer", 3),
                                                  "Width": Value("Single", 0.1)}),
        FormControl("milk", 120, 1000, bag={"Value": 2, "Caption": "Milk"}),
    ])
    from quorvel.core import serialize_form
    again = parse_form(serialize_form(form))
    assert again.caption == "Order"
    assert [c.name for c in again.controls] == ["size", "milk"]
    assert again.controls[0].bag["Width"] == Value("Single", 0.1)
    assert again.controls[1].bag == {"Value": Value("Integer", 2),
                                     "Caption": Value("String", "Milk")}


def test_a_refused_save_leaves_the_previous_file(tmp_path):
    path = tmp_path / "form.json"
    save_form(path, Form(caption="first"))
    before = path.read_bytes()
    twins = Form(controls=[FormControl("a"), FormControl("a")])
    with pytest.raises(quorvel.FormError, match="a"):
        save_form(path, twins)
    assert path.read_bytes() == before


@pytest.mark.parametrize("text, where", [
    ("{", ":1:2:"),
    ('{"format": "quorvel-form", "version": 99}', "version"),
    ("[]", ""),
])
def test_bad_files_name_the_place(tmp_path, text, where):
    path = tmp_path / "bad.json"
    path.write_text(text)
    with pytest.raises(quorvel.FormError) as e:
        load_form(path)
    assert str(e.value).startswith(str(path))
    assert where in str(e.value)


def test_a_missing_file_is_a_form_error(tmp_path):
    with pytest.raises(quorvel.FormError, match="missing.json"):
        load_form(tmp_path / "missing.json")


def test_save_checks_the_python_side_types(tmp_path):
    with pytest.raises(TypeError):
        save_form(tmp_path / "x.json", {"width": 1})
    with pytest.raises(TypeError):
        save_form(tmp_path / "x.json", Form(controls=[FormControl("a", bag={"k": object()})]))
    assert not (tmp_path / "x.json").exists()
