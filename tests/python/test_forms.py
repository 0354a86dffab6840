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
    # A control given no size has the control's design size, 2100 x 645 twips.
    assert (again.controls[1].width, again.controls[1].height) == (2100.0, 645.0)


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


NATIVE_FORM = """{
  "format": "quorvel-form",
  "version": 2,
  "form": {
    "width": 4800,
    "height": 3600,
    "caption": "Order",
    "look": "native"
  },
  "controls": [
    {
      "name": "size",
      "left": 120,
      "top": 240,
      "width": 2100,
      "height": 645,
      "bag": [
        {
          "key": "Cols",
          "type": "Integer",
          "value": 3
        }
      ]
    }
  ]
}
"""


def test_a_native_look_form_round_trips_byte_for_byte(tmp_path):
    path = tmp_path / "native.json"
    path.write_text(NATIVE_FORM)
    form = load_form(path)
    assert form.look == "native"
    copy = tmp_path / "copy.json"
    save_form(copy, form)
    assert copy.read_text() == NATIVE_FORM


def test_form_and_form_control_carry_every_member_of_the_file():
    """What the file holds beside its format and version is what a Form holds, and each
    control's members are a FormControl's: a member the C++ form gains shows here."""
    import dataclasses
    import json
    document = json.loads(NATIVE_FORM)
    held = set(document["form"]) | set(document) - {"format", "version", "form"}
    assert held == {f.name for f in dataclasses.fields(Form)}
    assert set(document["controls"][0]) == {f.name for f in dataclasses.fields(FormControl)}
    # Each member arrives from the reader (a default Form differs in every one of them).
    form = parse_form(NATIVE_FORM)
    default = Form()
    for f in dataclasses.fields(Form):
        assert getattr(form, f.name) != getattr(default, f.name), f.name


@pytest.mark.parametrize("look, error", [("bogus", ValueError), (2, TypeError)])
def test_an_unknown_look_is_refused(tmp_path, look, error):
    with pytest.raises(error):
        save_form(tmp_path / "x.json", Form(look=look))
    assert not (tmp_path / "x.json").exists()


@pytest.mark.parametrize("call", [
    lambda p: save_form(p, Form()),
    lambda p: load_form(p),
])
def test_a_path_with_a_nul_is_refused(tmp_path, call):
    # The system would read the path up to the NUL and write or read x.json.
    (tmp_path / "x.json").write_text(serialize_form_text())
    before = (tmp_path / "x.json").read_bytes()
    with pytest.raises(quorvel.FormError, match="NUL"):
        call(str(tmp_path / "x.json") + "\0.txt")
    assert (tmp_path / "x.json").read_bytes() == before
    assert sorted(p.name for p in tmp_path.iterdir()) == ["x.json"]


def serialize_form_text():
    from quorvel.core import serialize_form
    return serialize_form(Form(caption="kept"))
