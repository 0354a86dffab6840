#!/usr/bin/python3
"""Fills a pseudo-locale catalogue from its sources: every translation is the source with its
letters accented, a third longer and in brackets, so that a label too narrow for a longer
language, a text built outside the catalogue or one never marked shows on sight.

    pseudo_ts.py FILE.ts...

Markers (%1, %n, %L1) and mnemonics (&) stay as they are; QT_LAYOUT_DIRECTION becomes LTR.
Run it after lupdate has added the new texts to the file.
"""

import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÀƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))


def pseudo(source):
    if source == "QT_LAYOUT_DIRECTION":
        return "LTR"
    out = []
    i = 0
    letters = 0
    while i < len(source):
        c = source[i]
        if c == "%" and i + 1 < len(source):
            # %1, %n, %L1: kept whole.
            j = i + 1
            if source[j] == "L":
                j += 1
            if j < len(source) and (source[j].isdigit() or source[j] == "n"):
                out.append(source[i:j + 1])
                i = j + 1
                continue
        if c == "<":  # markup stays as written
            j = source.find(">", i)
            if j > 0:
                out.append(source[i:j + 1])
                i = j + 1
                continue
        if c.isalpha():
            letters += 1
        out.append(ACCENTED.get(c, c))
        i += 1
    pad = "·" * max(2, (letters + 2) // 3)
    return "[" + "".join(out) + " " + pad + "]"


def fill(path):
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        text = pseudo(source)
        forms = translation.findall("numerusform")
        if forms:
            for f in forms:
                f.text = text
        else:
            translation.text = text
    tree.write(path, encoding="utf-8", xml_declaration=True)
    # lupdate's own spelling of the header, so that a later lupdate run changes nothing.
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("<?xml version='1.0' encoding='utf-8'?>",
                        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
    text = text.replace("'", "&apos;")
    text = re.sub(r">([^<]*)<", lambda m: ">" + m.group(1).replace('"', "&quot;") + "<", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text if text.endswith("\n") else text + "\n")


if __name__ == "__main__":
    for p in sys.argv[1:]:
        fill(p)
