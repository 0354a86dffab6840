"""Writes the sip file of quorvel._qt from python/sip/qt.sip: each declaration marked
`// raises` gets the code that runs it through qvRun, which raises the widget's refusal as
quorvel.QuorvelError. An argument the declaration takes by reference is passed on as *aN, any
other as aN.

    generate.py SOURCE OUTPUT
"""
import os
import re
import sys

MARKED = re.compile(r"^(?P<decl>\s*.*?\b(?P<name>\w+)\((?P<params>[^()]*)\)[^;]*);\s*// raises$")


def call(name, params):
    args = []
    for i, param in enumerate(p for p in params.split(",") if p.strip()):
        args.append(f"*a{i}" if "&" in param else f"a{i}")
    return f"sipCpp->{name}({', '.join(args)})"


def generate(text):
    out = []
    for line in text.splitlines():
        m = MARKED.match(line)
        if not m:
            out.append(line)
            continue
        out += [m["decl"] + ";",
                "%MethodCode",
                f"        sipIsErr = !qvRun(sipCpp, [&] {{ {call(m['name'], m['params'])}; }});",
                "%End"]
    return "\n".join(out) + "\n"


def main(source, output):
    with open(source, encoding="utf-8") as f:
        text = generate(f.read())
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
