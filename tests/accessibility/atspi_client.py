"""The screen reader's side of atspi_test.py: runs on the private buses it started.

Finds quorvel-form from the desktop, checks the groups of the form (tests/accessibility/
form.json) and their items, the property page and the about box, acts through AT-SPI, sends
keys, and checks what it hears. Every wait is bounded.
"""

import ctypes
import ctypes.util
import os
import time

import pyatspi
from gi.repository import Atspi, GLib

WAIT = 10  # seconds for any one thing to happen

KEY_RIGHT, KEY_UP, KEY_RETURN, KEY_F2 = 0xFF53, 0xFF52, 0xFF0D, 0xFFBF
KEY_F4 = 0xFFC1
KEY_TAB = 0xFF09


class Failed(Exception):
    pass


failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)
    return ok


def pump(seconds=0.0):
    """Runs the main loop, where AT-SPI events arrive, for `seconds`."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while ctx.iteration(False):
            pass
        left = end - time.monotonic()
        if left <= 0:
            return
        next_event(ctx, left)


def next_event(ctx, seconds):
    """Blocks in the main loop until something arrives or `seconds` pass."""
    fired = []

    def wake():
        fired.append(True)
        return False

    woke = GLib.timeout_add(max(1, int(seconds * 1000)), wake)
    ctx.iteration(True)
    if not fired:
        GLib.source_remove(woke)


def wait_for(predicate, what, timeout=WAIT):
    """The first true value of `predicate` within `timeout` seconds. An object that goes away
    while it is read (a closing window) is read again on the next round."""
    end = time.monotonic() + timeout
    last = ""
    while time.monotonic() < end:
        pump()
        try:
            value = predicate()
        except GLib.Error as e:
            value, last = None, f" (last: {e.message})"
        if value:
            return value
        # What the predicate reads may change with no event here (a state read over the bus):
        # read it again at the next event, or after a short while.
        next_event(GLib.MainContext.default(), min(0.05, max(0.0, end - time.monotonic())))
    raise Failed(f"timed out after {timeout} s waiting for {what}{last}")


# ---- reading an accessible ----------------------------------------------------------------

def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def actions(acc):
    try:
        a = acc.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def do_action(acc, name):
    a = acc.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == name:
            return a.doAction(i)
    raise Failed(f"{describe(acc)} offers no {name} action (it offers {actions(acc)})")


def extents(acc):
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return (e.x, e.y, e.width, e.height)


def relations(acc):
    out = {}
    for r in acc.getRelationSet():
        kind = pyatspi.relationToString(r.getRelationType())
        out.setdefault(kind, []).extend(r.getTarget(i) for i in range(r.getNTargets()))
    return out


def attributes(acc):
    out = {}
    for a in acc.getAttributes():
        key, _, value = a.partition(":")
        out[key] = value
    return out


def describe(acc):
    return f"{acc.getRoleName()} '{acc.name}'"


def children(acc):
    return [c for c in (acc.getChildAtIndex(i) for i in range(acc.childCount)) if c is not None]


def walk(acc, limit=3000):
    """Every accessible under `acc`, depth first, at most `limit` of them."""
    out, stack = [], [acc]
    while stack and len(out) < limit:
        a = stack.pop()
        out.append(a)
        stack.extend(reversed(children(a)))
    return out


def line(acc, depth):
    parts = [f"{'  ' * depth}[{acc.getRoleName()}] \"{acc.name}\""]
    if acc.description and acc.getRole() != pyatspi.ROLE_APPLICATION:  # not the program's path
        parts.append(f"description=\"{acc.description}\"")
    shown = sorted(states(acc) - {"enabled", "sensitive", "visible", "showing"})
    flags = ("enabled" in states(acc), "showing" in states(acc))
    parts.append("{" + ", ".join(
        [s for s, on in zip(("enabled", "showing"), flags) if on] + shown) + "}")
    if actions(acc):
        parts.append("actions=" + ",".join(actions(acc)))
    for kind, targets in sorted(relations(acc).items()):
        parts.append(f"{kind}=" + ",".join(f"\"{t.name}\"" for t in targets[:3]) +
                     (",..." if len(targets) > 3 else ""))
    attrs = {k: v for k, v in attributes(acc).items() if k in ("posinset", "setsize")}
    if attrs:
        parts.append(" ".join(f"{k}={v}" for k, v in sorted(attrs.items())))
    return " ".join(parts)


def dump(acc, depth, out, leaf=None):
    out.append(line(acc, depth))
    if leaf is None or not leaf(acc):
        for c in children(acc):
            dump(c, depth + 1, out, leaf)


# ---- the events a screen reader hears -----------------------------------------------------

class Ears:
    TYPES = ("object:children-changed:add", "object:state-changed:checked", "object:state-changed:focused", "focus:",
             "object:property-change:accessible-name", "object:state-changed:enabled",
             "object:property-change:accessible-description")

    def __init__(self):
        self.heard = []
        self.focused = []  # the sources of the focus events, for reading them
        pyatspi.Registry.registerEventListener(self.on_event, *self.TYPES)

    def on_event(self, e):
        try:
            name = e.source.name
        except Exception:  # the source may be gone by now
            name = "?"
        self.heard.append((e.type if isinstance(e.type, str) else str(e.type), name, e.detail1))
        if str(e.type).startswith("focus:"):
            self.focused.append(e.source)

    def clear(self):
        pump(0.2)
        self.heard.clear()
        self.focused.clear()

    def took(self, kind):
        return [(n, d) for t, n, d in self.heard if t.startswith(kind)]


# ---- the X input focus: without a window manager, the test gives it ----------------------

def give_window_focus(pid):
    """Sets the X input focus to the mapped top-level window of process `pid`, as a window
    manager does for a new window. False when there is no such window."""
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
                                     ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
    x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class Attrs(ctypes.Structure):  # XWindowAttributes
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                    ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                    ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                    ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                    ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                    ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("rest", ctypes.c_byte * 128)]

    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Attrs)]

    dpy = x.XOpenDisplay(None)
    if not dpy:
        raise Failed("cannot open the X display " + os.environ.get("DISPLAY", ""))
    try:
        net_wm_pid = x.XInternAtom(dpy, b"_NET_WM_PID", 0)
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        kids, n = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not x.XQueryTree(dpy, x.XDefaultRootWindow(dpy), ctypes.byref(root),
                            ctypes.byref(parent), ctypes.byref(kids), ctypes.byref(n)):
            return False
        found = None
        for i in range(n.value):
            w = kids[i]
            kind, fmt = ctypes.c_ulong(), ctypes.c_int()
            count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            if x.XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, 0, 0, ctypes.byref(kind),
                                    ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                    ctypes.byref(data)) == 0 and data.value:
                value = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
                x.XFree(data)
                attrs = Attrs()
                x.XGetWindowAttributes(dpy, w, ctypes.byref(attrs))
                if count.value == 1 and value == pid and attrs.map_state == 2:  # IsViewable
                    found = w
        if kids:
            x.XFree(kids)
        if found is None:
            return False
        x.XRaiseWindow(dpy, found)
        x.XSetInputFocus(dpy, found, 2, 0)  # RevertToParent, CurrentTime
        x.XFlush(dpy)
        return True
    finally:
        x.XCloseDisplay(dpy)


def key(keysym, shift=False, ctrl=False, alt=False):
    """Presses and releases a key, with the modifiers held around it."""
    mask = (1 if shift else 0) | (4 if ctrl else 0) | (8 if alt else 0)  # Shift, Control, Mod1
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if mask:
        Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


# ---- the checks ---------------------------------------------------------------------------

def find_app():
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for a in children(desktop):
            if a.name == "quorvel-form":
                return a
        return None

    return wait_for(look, "quorvel-form on the desktop", timeout=30)


def find(root, role, name):
    for a in walk(root):
        if a.getRole() == role and a.name == name:
            return a
    raise Failed(f"no {role} named '{name}' under {describe(root)}")


def inside(inner, outer):
    x, y, w, h = inner
    X, Y, W, H = outer
    return w > 0 and h > 0 and X <= x and Y <= y and x + w <= X + W and y + h <= Y + H


def check_group(group, names, checked, enabled=True, offscreen=(), disabled=()):
    items = children(group)
    check(group.getRole() == pyatspi.ROLE_PANEL, f"{describe(group)} is a panel (a grouping)")
    check([i.name for i in items] == names, f"{describe(group)} holds {names}")
    label_for = relations(group).get("label for", [])
    check([t.name for t in label_for] == names, f"{describe(group)} is the label for its items")
    g = extents(group)
    for k, item in enumerate(items):
        s = states(item)
        what = describe(item)
        check(item.getRole() == pyatspi.ROLE_RADIO_BUTTON, f"{what} is a radio button")
        check(("checked" in s) == (item.name == checked), f"{what} checked is {item.name == checked}")
        check("focusable" in s, f"{what} is focusable: {sorted(s)}")
        usable = enabled and item.name not in disabled
        check(("enabled" in s and "sensitive" in s) == usable, f"{what} enabled is {usable}")
        attrs = attributes(item)
        if "posinset" in attrs:
            check(attrs.get("posinset") == str(k + 1) and attrs.get("setsize") == str(len(items)),
                  f"{what} is {k + 1} of {len(items)}: {attrs}")
        else:
            check(item.description == f"{k + 1} of {len(items)}",
                  f"{what} is described '{k + 1} of {len(items)}': '{item.description}'")
        want = ["Toggle", "Press", "SetFocus"] if usable else []
        check(actions(item) == want, f"{what} offers {want}: {actions(item)}")
        labelled = [t.name for t in relations(item).get("labelled by", [])]
        check(labelled == [group.name], f"{what} is labelled by '{group.name}': {labelled}")
        e = extents(item)
        if item.name in offscreen:
            check("showing" not in s, f"{what} lies outside the frame: not showing")
            check(e is not None and e[2] > 0 and e[3] > 0 and e[0] >= g[0] + g[2] - 1,
                  f"{what} gives where it lies, right of {g}: {e}")
        else:
            check({"showing", "visible"} <= s, f"{what} is visible and showing: {sorted(s)}")
            check(e is not None and inside(e, g), f"{what} lies within its group {g}: {e}")
    return items


def checked_names(group):
    return [i.name for i in children(group) if "checked" in states(i)]


def main():
    try:
        return run()
    except Failed as e:
        failures.append(str(e))
        print("FAIL: " + str(e))
        return 1
    finally:
        if failures:
            print(f"{len(failures)} check(s) failed")


def run():
    ears = Ears()
    app = find_app()
    frame = wait_for(lambda: next((c for c in children(app) if c.getRole() == pyatspi.ROLE_FRAME),
                                  None), "the main window")
    size = wait_for(lambda: next((a for a in walk(frame)
                                  if a.getRole() == pyatspi.ROLE_PANEL and a.name == "T-shirt size"),
                                 None), "the group 'T-shirt size'")
    form = size.parent
    groups = {g.name: g for g in children(form) if g.getRole() == pyatspi.ROLE_PANEL}

    # ---- the tree: the way down to the form (the siblings left out), then all of the form ----
    chain, a = [], form
    while a is not None and a != app:
        chain.append(a)
        a = a.parent
    tree = [line(app, 0)]
    for depth, a in enumerate(reversed(chain[1:]), start=1):
        tree.append(line(a, depth) + "  ...")
    dump(form, len(chain), tree)

    sizes = ["Small", "Medium", "Large", "X-Large", "XX-Large", "3X-Large"]
    check_group(groups["T-shirt size"], sizes, "Medium")
    check_group(groups["Cut off"], ["S", "M", "L", "XL"], None, offscreen=("XL",))
    check_group(groups["Extras (click again to clear)"],
                ["Gift wrap", "Express delivery", "Signature on arrival"], "Express delivery",
                disabled=("Signature on arrival",))
    check_group(groups["Payment (locked)"], ["Card", "Invoice"], "Card", enabled=False)
    size = groups["T-shirt size"]
    items = {i.name: i for i in children(size)}

    # ---- choosing by the item's action ----
    ears.clear()
    do_action(items["Large"], "Toggle")
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Medium", 0), ("Large", 1)],
             "Medium unchecked, then Large checked")
    check(checked_names(size) == ["Large"], f"Large is the choice: {checked_names(size)}")
    ears.clear()
    do_action(items["Small"], "Press")
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Large", 0), ("Small", 1)],
             "Large unchecked, then Small checked")
    # The container heard both clicks: its event log says so.
    def clicks():
        for a in walk(frame):
            if a.getRole() == pyatspi.ROLE_TEXT:
                t = a.queryText()
                n = t.getText(0, t.characterCount).count("Size: event Click")
                if n:
                    return n
        return 0

    check(wait_for(lambda: clicks() >= 2, "two clicks in the event log"), "the log has the clicks")

    # ---- the focus, given by the action, followed by the keys ----
    check(give_window_focus(int(os.environ["QUORVEL_APP_PID"])), "the window takes the X focus")
    wait_for(lambda: "active" in states(frame), "the window to become active")
    ears.clear()
    do_action(items["XX-Large"], "SetFocus")
    wait_for(lambda: "focused" in states(items["XX-Large"]), "XX-Large focused")
    wait_for(lambda: ("XX-Large", 0) in ears.took("focus:"), "a focus event on XX-Large")
    check(checked_names(size) == ["Small"], "set focus chooses nothing")

    ears.clear()
    key(KEY_RIGHT)
    wait_for(lambda: ("3X-Large", 0) in ears.took("focus:"), "the focus on 3X-Large after Right")
    check("focused" in states(items["3X-Large"]) and "focused" not in states(items["XX-Large"]),
          "Right moved the focus to 3X-Large")
    check(ears.took("object:state-changed:checked") == [], "moving the focus checks nothing")
    key(KEY_UP)  # up the grid column by column: Large, above 3X-Large
    wait_for(lambda: ("Large", 0) in ears.took("focus:"), "the focus on Large after Up")

    ears.clear()
    key(KEY_RETURN)
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Small", 0), ("Large", 1)],
             "Enter: Small unchecked, Large checked")
    ears.clear()
    key(KEY_F2)  # the clear key
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Large", 0)],
             "F2: Large unchecked")
    check(checked_names(size) == [], f"F2 cleared the choice: {checked_names(size)}")

    # The mouse, on a group whose chosen item clears when it is chosen again.
    extras = groups["Extras (click again to clear)"]
    gift = children(extras)[0]
    ears.clear()
    click(gift)
    wait_for(lambda: ears.took("object:state-changed:checked") ==
             [("Express delivery", 0), ("Gift wrap", 1)],
             "a click: Express delivery unchecked, Gift wrap checked")
    wait_for(lambda: ("Gift wrap", 0) in ears.took("focus:"), "the focus on the clicked item")
    ears.clear()
    do_action(gift, "Toggle")
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Gift wrap", 0)],
             "Toggle on the choice clears it")
    check(checked_names(extras) == [], f"the choice cleared: {checked_names(extras)}")

    # ---- the property page and the about box, then the language changed at run time ----
    try:
        check_page_and_about(app, frame, ears, tree)
        check_language_change(frame, ears, tree)
    finally:
        out = os.environ.get("QUORVEL_TREE")
        if out:
            with open(out, "w") as f:
                f.write("\n".join(tree) + "\n")
    return 1 if failures else 0


MENU_ITEMS = (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)


def check_language_change(frame, ears, out):
    """View > Language > Deutsch through the entry's action: the items' places, the menus and
    the window's title read in German, the designer's captions as they were."""
    def entry(ending):
        return next((a for a in walk(frame) if a.getRole() in MENU_ITEMS and a.name.endswith(ending)),
                    None)
    german = wait_for(lambda: entry("Deutsch"), "the Language menu's entry Deutsch")
    group = wait_for(lambda: next((a for a in walk(frame) if a.getRole() == pyatspi.ROLE_PANEL
                                   and a.name == "T-shirt size" and "showing" in states(a)), None),
                     "the design form's group")
    items = children(group)
    count = len(items)
    ears.clear()
    do_action(german, actions(german)[0])
    wait_for(lambda: items[0].description == f"1 von {count}",
             f"the first item described '1 von {count}'")
    check(all(i.description == f"{k + 1} von {count}" for k, i in enumerate(items)),
          f"every item's place in German: {[i.description for i in items]}")
    wait_for(lambda: ("Tiny", 0) in ears.took("object:property-change:accessible-description"),
             "a screen reader told that the descriptions changed")
    check(items[0].name == "Tiny", f"the designer's caption stays: '{items[0].name}'")
    menus = [c.name for c in children(next(a for a in walk(frame)
                                           if a.getRole() == pyatspi.ROLE_MENU_BAR))]
    check(menus == ["Datei", "Bearbeiten", "Ansicht", "Steuerelement", "Hilfe"],
          f"the menus in German: {menus}")
    wait_for(lambda: frame.name.endswith("[Entwurf] - quorvel-form"),
             f"the window's title in German: '{frame.name}'")
    out += ["", "After View > Language > Deutsch, the design form's group:", ""]
    dump(group, 0, out)
    english = wait_for(lambda: entry("English"), "the Language menu's entry English")
    do_action(english, actions(english)[0])
    wait_for(lambda: items[0].description == f"1 of {count}", "the places in English again")


def top_level(app, role, name):
    return next((c for c in children(app) if c.getRole() == role and c.name == name), None)


def click(acc):
    x, y, w, h = extents(acc)
    pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")


def check_property_list(frame, ears, out):
    """The designer's property list of the selected group: each row says its name and its
    value; the editor that takes the focus is named and labelled by its row."""
    table = wait_for(lambda: next((a for a in walk(frame) if a.getRole() == pyatspi.ROLE_TABLE
                                   and a.name == "Properties" and "showing" in states(a)), None),
                     "the property list")
    t = table.queryTable()

    def rows():
        return {t.getAccessibleAt(r, 0).name: t.getAccessibleAt(r, 1) for r in range(t.nRows)}

    # The list is rebuilt for the selection: read it once it holds the control's rows.
    cells = wait_for(lambda: (lambda r: r if "Cols" in r else None)(rows()), "the control's rows")
    listed = []
    dump(table, 0, listed)
    # The table, its corner and column headers, then three lines a row: the first eight rows.
    out += ["", "The property list of 'T-shirt size' (its first rows):", ""] + listed[:4 + 3 * 8]
    want = {"(Name)": "Size", "Cols": "3", "Value": "2", "Caption": "T-shirt size",
            "AutoAlign": "False", "Left": "240"}
    got = {n: cells[n].name for n in want if n in cells}
    check(got == want, f"the rows say their values {want}: {got}")

    # The editors, reached as a keyboard user reaches them: a click on the first, then Tab.
    ears.clear()
    click(cells["(Name)"])

    def focused(name, role):
        """The first focus event from the editor of row `name`; what had the focus if none."""
        def look():
            return next((a for a in ears.focused if a.name == name and a.getRole() == role), None)
        try:
            return wait_for(look, f"the focus on the {name} editor")
        except Failed:
            raise Failed(f"no focus event from a {pyatspi.Role(role)} '{name}': "
                         f"{[describe(a) for a in ears.focused]}")

    editor = focused("(Name)", pyatspi.ROLE_TEXT)
    check(editor.queryText().getText(0, -1) == "Size", "the (Name) box holds 'Size'")
    for name, value in (("Left", 240), ("Top", 180)):
        ears.clear()
        key(KEY_TAB)
        editor = focused(name, pyatspi.ROLE_SPIN_BUTTON)
        check(editor.queryValue().currentValue == value,
              f"the {name} box holds {value}: {editor.queryValue().currentValue}")
        labelled = [a.name for a in relations(editor).get("labelled by", [])]
        check(labelled == [name], f"the {name} box is labelled by its row: {labelled}")
    # Back to the form: the page's shortcut is the form's.
    click(find(frame, pyatspi.ROLE_PANEL, "T-shirt size"))
    pump(0.3)


def check_page_and_about(app, frame, ears, out):
    """Opens the property page of the first group in design mode, then its about box."""
    key(ord("d"), ctrl=True)  # View > Design mode
    design = wait_for(lambda: next((a for a in walk(frame) if a.getRole() == pyatspi.ROLE_PANEL
                                    and a.name == "T-shirt size" and "showing" in states(a)),
                                   None), "the design form")
    click(design)  # selects it
    pump(0.3)
    check_property_list(frame, ears, out)
    key(KEY_F4, shift=True)  # Control > Properties...
    page = wait_for(lambda: top_level(app, pyatspi.ROLE_DIALOG, "Quorvel Properties"),
                    "the property page")
    out += ["", "The property page of 'T-shirt size':", ""]
    dump(page, 0, out, leaf=lambda a: a.getRole() == pyatspi.ROLE_TREE)

    everything = walk(page)
    boxes = [a for a in everything if a.getRole() == pyatspi.ROLE_TEXT]
    want = ["Cols", "Rows", "ColWidth", "RowHeight", "Value", "X_Distance", "Y_Distance"]
    check([b.name for b in boxes] == want, f"the text boxes are named {want}: "
          f"{[b.name for b in boxes]}")
    for b in boxes:
        by = [t.name for t in relations(b).get("labelled by", []) if t.getRole() == pyatspi.ROLE_LABEL]
        check(by == [b.name], f"text '{b.name}' is labelled by its label: {by}")
    checks = [a.name for a in everything if a.getRole() == pyatspi.ROLE_CHECK_BOX]
    check(checks == ["AutoAlign control"], f"the check box is 'AutoAlign control': {checks}")
    buttons = {a.name: a for a in everything if a.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    check(sorted(buttons) == ["Apply", "Cancel", "Next", "OK", "Previous"],
          f"every button has a name: {sorted(buttons)}")
    check("enabled" not in states(buttons["Previous"]), "Previous is disabled on the first column")
    lists = [a.name for a in everything if a.getRole() == pyatspi.ROLE_TREE]
    check(lists == ["Column 1", "Column 2", "Column 3"], f"each list is named by its column: {lists}")
    frames = [a.name for a in everything if a.getRole() == pyatspi.ROLE_PANEL and a.name]
    check(frames == ["Settings", "Caption Names"], f"the frames: {frames}")
    value = next(b for b in boxes if b.name == "Value")
    check(value.queryText().getText(0, -1) == "2", "the Value box shows 2")

    # A choice the program makes: Value 4 applied from the page checks X-Large.
    ears.clear()
    value.queryEditableText().setTextContents("4")
    do_action(buttons["Apply"], "Press")
    wait_for(lambda: ears.took("object:state-changed:checked") == [("Medium", 0), ("X-Large", 1)],
             "Apply Value 4: Medium unchecked, X-Large checked")
    check(checked_names(design) == ["X-Large"], f"X-Large is the choice: {checked_names(design)}")
    # A fourth column: two items more, added to the group's children.
    ears.clear()
    next(b for b in boxes if b.name == "Cols").queryEditableText().setTextContents("4")
    do_action(buttons["Apply"], "Press")
    wait_for(lambda: len([n for n, _ in ears.took("object:children-changed:add")
                          if n == "T-shirt size"]) == 2, "two items added to the group")
    check(design.childCount == 8, f"the group has 8 items: {design.childCount}")

    # A caption edited in the page's list renames its item.
    column = next(a for a in everything if a.getRole() == pyatspi.ROLE_TREE and a.name == "Column 1")
    small = next(a for a in walk(column) if a.getRole() == pyatspi.ROLE_TABLE_CELL
                 and a.name == "Small")
    ears.clear()
    click(small)  # selects it, and the list takes the focus
    wait_for(lambda: "selected" in states(small) and "focused" in states(small),
             "Small selected and focused")
    key(KEY_F2)  # any key but the arrows edits the selected caption
    pump(0.3)
    key(ord("a"), ctrl=True)
    pyatspi.Registry.generateKeyboardEvent(0, "Tiny", pyatspi.KEY_STRING)
    key(KEY_RETURN)
    first = children(design)[0]
    wait_for(lambda: ("Tiny", 0) in ears.took("object:property-change:accessible-name"),
             "the first item renamed 'Tiny'")
    check(first.name == "Tiny", f"the first item is named 'Tiny': '{first.name}'")

    do_action(buttons["Cancel"], "Press")
    wait_for(lambda: top_level(app, pyatspi.ROLE_DIALOG, "Quorvel Properties") is None,
             "the property page to close")

    # The about box, from the Control menu by keys as a keyboard user opens it: Alt+C, then
    # the last entry (an action on the entry would wait for the modal dialog it opens).
    # Without a window manager nothing gives the window back the X focus the page had.
    check(give_window_focus(int(os.environ["QUORVEL_APP_PID"])), "the window takes the X focus")
    wait_for(lambda: "active" in states(frame), "the window to become active again")
    key(ord("c"), alt=True)
    wait_for(lambda: next((a for a in walk(frame) if a.getRole() == pyatspi.ROLE_MENU_ITEM
                           and a.name == "About Quorvel..." and "showing" in states(a)), None),
             "the Control menu")
    key(KEY_UP)  # the last entry
    key(KEY_RETURN)
    about = wait_for(lambda: top_level(app, pyatspi.ROLE_DIALOG, "About Quorvel"), "the about box")
    out += ["", "The about box:", ""]
    dump(about, 0, out)
    parts = walk(about)
    ok = [a for a in parts if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([a.name for a in ok] == ["Ok"], f"the about box has its Ok button: {[a.name for a in ok]}")
    logo = [a.name for a in parts if a.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL)
            and a.name == "Quorvel logo"]
    check(logo == ["Quorvel logo"], "the logo is named")
    if ok:
        do_action(ok[0], "Press")
        wait_for(lambda: top_level(app, pyatspi.ROLE_DIALOG, "About Quorvel") is None,
                 "the about box to close")
