#!/usr/bin/python3
"""The catalogues of Quorvel's texts against the sources.

    catalogues.py check  [--lupdate PATH] [--root DIR]
    catalogues.py update [--lupdate PATH] [--root DIR]

check runs lupdate over each domain's sources and fails (status 1) when
  - lupdate warns of a text it cannot take (tr() called without a context, ...);
  - a catalogue lacks a text the sources mark, or keeps one they no longer mark;
  - a translation is missing or unfinished, drops or adds a marker (%1, %n) or a mnemonic (&);
  - a text a person reads is set from a string literal that no tr() or translate() marks
    (setText("..."), addAction(QStringLiteral("...")), new QLabel("..."), ...).
update merges the sources' texts into every catalogue (lupdate) and fills the pseudo-locale's;
the new texts of the other languages are then left for a translator, marked unfinished.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pseudo_ts  # noqa: E402

LANGUAGES = ["de", "fr", "es", "ar", "he", "pseudo"]
# The core marks its messages with these (src/host/text.cpp).
ALIASES = "QT_TRANSLATE_NOOP+=QV_TRANSLATE_NOOP,QT_TRANSLATE_N_NOOP+=QV_TRANSLATE_N_NOOP"

# domain: the folders whose texts it holds, and where its catalogues are.
DOMAINS = {
    "quorvel": (["src/host", "src/proppage", "src/about", "src/qtgui", "src/qt", "src/quick"], "src/qtgui/translations"),
    "quorvel_designer": (["designer"], "designer/translations"),
    "quorvel_form": (["apps/quorvel-form"], "apps/quorvel-form/translations"),
    "quorvel_container": (["apps/common", "apps/quorvel-quick"], "apps/common/translations"),
}

# Files whose literals are no text a person reads in a window: the automation language's words
# and output, which are never translated, and the command line's, which scripts read.
NOT_SHOWN = {
    "apps/quorvel-form/qt_driver.cpp": "automation output",
    "apps/quorvel-form/qt_driver_dialogs.cpp": "automation output",
    "apps/quorvel-form/script_runner.cpp": "automation output",
    "apps/quorvel-form/screenshots.cpp": "automation output and the command line",
    "apps/quorvel-form/main.cpp": "the command line",
    "apps/common/command_line.cpp": "the command line",
    "apps/common/script_session.cpp": "automation output",
    "apps/quorvel-quick/main.cpp": "the command line",
    "apps/quorvel-quick/quick_driver.cpp": "automation output",
    "apps/quorvel-quick/script_runner.cpp": "automation output",
}
# A literal on the line after this comment is no shown text either.
NOT_TRANSLATED = "// not translated"

SETTERS = (r"setText|setWindowTitle|setToolTip|setStatusTip|setWhatsThis|setPlaceholderText|"
           r"setTitle|setAccessibleName|setAccessibleDescription|addAction|addMenu|showMessage|"
           r"setLabelText|setHeaderLabels?|setItemText|addItem|addButton|setPrefix|setSuffix|"
           r"information|warning|critical|question|about|getOpenFileName|getSaveFileName|"
           r"setWindowIconText|message|fail")
WIDGETS = r"QLabel|QPushButton|QCheckBox|QRadioButton|QGroupBox|QAction|QMenu|QToolButton"
LITERAL = r'(?:QStringLiteral\(|QLatin1String\(|QString\(|QString::fromUtf8\(|u)?"([^"\\]*)"'
UNMARKED = [
    # A setter's argument (any of the first three) that is a literal with a letter in it.
    re.compile(r"\b(?:" + SETTERS + r")\s*\((?:[^;()]*?,\s*){0,2}" + LITERAL),
    re.compile(r"\bnew\s+(?:" + WIDGETS + r")\s*\(\s*" + LITERAL),
    # The core's way round its message ids: a literal Text is for names and data only.
    re.compile(r'Text::literal\(\s*"([^"\\]*\s[^"\\]*)"'),
    # A QStringLiteral of words, kept in a variable and shown later.
    re.compile(r'QStringLiteral\("((?:[^"\\]*[A-Za-z]{2,}[^"\\]*\s){2,}[^"\\]*)"\)'),
]


LUPDATE_WARNING = re.compile(r"^\S+:\d+: ")
LUPDATE_NOTES = ("Ignoring definition of undeclared qualified class",)


def problem(msg):
    print(msg)
    return 1


def run_lupdate(lupdate, root, folders, ts, language):
    cmd = [lupdate, "-silent", "-locations", "none", "-no-obsolete", "-tr-function-alias",
           ALIASES, "-target-language", language]
    cmd += [os.path.join(root, f) for f in folders]
    cmd += ["-ts", ts]
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit(f"lupdate failed: {r.stderr}")
    # lupdate's own warnings ("tr() cannot be called without context": a text it cannot place in
    # a catalogue), but for its notes on code it does not need to follow.
    return [line for line in (r.stdout + r.stderr).splitlines()
            if LUPDATE_WARNING.match(line) and not any(n in line for n in LUPDATE_NOTES)]


def messages(ts):
    """(context, source, disambiguation) -> message element."""
    out = {}
    for ctx in ET.parse(ts).getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            out[(name, m.findtext("source"), m.findtext("comment") or "")] = m
    return out


MARKER = re.compile(r"%(?:L?\d|n|Ln)")


def mnemonics(text):
    return len(re.findall(r"&(?!&)[^&\s;]", text.replace("&&", "")))


def check_translation(where, key, m):
    bad = 0
    source = key[1]
    tr = m.find("translation")
    kind = tr.get("type")
    if kind in ("obsolete", "vanished"):
        return problem(f"{where}: '{source}' ({key[0]}) is no longer in the sources: "
                       "run tools/i18n/catalogues.py update")
    forms = [f.text or "" for f in tr.findall("numerusform")] if m.get("numerus") else [tr.text or ""]
    if kind == "unfinished" or any(not f for f in forms):
        return problem(f"{where}: '{source}' ({key[0]}) has no finished translation")
    want = sorted(MARKER.findall(source))
    for f in forms:
        got = sorted(MARKER.findall(f))
        if got != want and not (m.get("numerus") and sorted(set(got) | {"%n"}) == sorted(set(want))):
            bad |= problem(f"{where}: '{f}' has the markers {got}, its source '{source}' {want}")
        if mnemonics(f) != mnemonics(source):
            bad |= problem(f"{where}: '{f}' has {mnemonics(f)} mnemonics (&), "
                           f"its source '{source}' {mnemonics(source)}")
    return bad


def check_domain(lupdate, root, domain):
    folders, ts_dir = DOMAINS[domain]
    bad = 0
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, "fresh.ts")
        for warning in run_lupdate(lupdate, root, folders, fresh, "en"):
            bad |= problem(warning.replace(os.path.abspath(root) + os.sep, ""))
        marked = messages(fresh)
    if not marked:
        bad |= problem(f"{domain}: lupdate found no texts in {folders}")
    for language in LANGUAGES:
        rel = os.path.join(ts_dir, f"{domain}_{language}.ts")
        path = os.path.join(root, rel)
        if not os.path.exists(path):
            bad |= problem(f"{rel}: missing")
            continue
        have = messages(path)
        for key in marked:
            if key not in have:
                bad |= problem(f"{rel}: lacks '{key[1]}' ({key[0]}): "
                               "run tools/i18n/catalogues.py update and translate it")
        for key, m in have.items():
            if key not in marked:
                bad |= problem(f"{rel}: '{key[1]}' ({key[0]}) is no longer in the sources")
            else:
                bad |= check_translation(rel, key, m)
    return bad


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def marked_call(line, start):
    """Whether the literal at `start` sits inside tr(...) or translate(...)."""
    before = line[:start]
    depth = 0
    for i in range(len(before) - 1, -1, -1):
        c = before[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                head = re.search(r"(\w+)\s*$", before[:i])
                if head and head.group(1) in ("tr", "translate", "QT_TR_NOOP",
                                              "QT_TRANSLATE_NOOP", "qtTrId"):
                    return True
            else:
                depth -= 1
    return False


def check_unmarked(root):
    bad = 0
    for domain, (folders, _) in DOMAINS.items():
        for folder in folders:
            for base, _, files in os.walk(os.path.join(root, folder)):
                for name in sorted(files):
                    if not name.endswith((".cpp", ".h")):
                        continue
                    path = os.path.join(base, name)
                    rel = os.path.relpath(path, root)
                    if rel in NOT_SHOWN:
                        continue
                    with open(path, encoding="utf-8") as f:
                        raw = f.read().split("\n")
                    text = strip_comments("\n".join(raw))
                    for n, line in enumerate(text.split("\n"), 1):
                        if n >= 2 and raw[n - 2].strip().startswith(NOT_TRANSLATED):
                            continue
                        seen = set()
                        for pattern in UNMARKED:
                            for hit in pattern.finditer(line):
                                literal = hit.group(1)
                                if not re.search(r"[A-Za-z]{2,}", literal):
                                    continue
                                if marked_call(line, hit.start(1)) or hit.start(1) in seen:
                                    continue
                                seen.add(hit.start(1))
                                bad |= problem(f"{rel}:{n}: '{literal}' is shown but not marked "
                                               "for translation (tr() or translate())")
    return bad


def update(lupdate, root):
    for domain, (folders, ts_dir) in DOMAINS.items():
        os.makedirs(os.path.join(root, ts_dir), exist_ok=True)
        for language in LANGUAGES:
            path = os.path.join(root, ts_dir, f"{domain}_{language}.ts")
            run_lupdate(lupdate, root, folders, path, "en" if language == "pseudo" else language)
            if language == "pseudo":
                pseudo_ts.fill(path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("mode", choices=["check", "update"])
    ap.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(HERE)))
    a = ap.parse_args()
    if a.mode == "update":
        update(a.lupdate, a.root)
        return 0
    bad = check_unmarked(a.root)
    for domain in DOMAINS:
        bad |= check_domain(a.lupdate, a.root, domain)
    if not bad:
        print("every shown text is marked and translated in every catalogue")
    return bad


if __name__ == "__main__":
    sys.exit(main())
