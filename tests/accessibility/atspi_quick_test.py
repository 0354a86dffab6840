#!/usr/bin/python3
"""Reads the Qt Quick example as a screen reader does, through the AT-SPI bus.

    atspi_quick_test.py QUORVEL_QUICK_EXAMPLE

Starts, as atspi_test.py does and with its parts, an X server, a D-Bus session bus and the AT-SPI
bus, then the example (examples/quick) with Qt's accessibility bridge on. A client then finds the
group "Coffee" from the desktop, checks it and its items as the widget's groups are checked
(atspi_client.check_group: radio buttons named by their captions, checked, enabled, "n of N",
their actions, labelled by the group, lying within it), chooses an item through its action and
waits to read the new choice. Exit status 0 when every check passed, 1 when one failed, 77
(skipped) when the buses cannot start here.
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import atspi_test as harness  # noqa: E402

APP_NAME = "quorvel_quick_example"
CAPTIONS = ["Small", "Medium", "Large", "Decaf", "Iced", "To go"]


def client():
    import pyatspi

    import atspi_client as c

    def run():
        desktop = pyatspi.Registry.getDesktop(0)
        app = c.wait_for(lambda: next((a for a in c.children(desktop) if a.name == APP_NAME), None),
                         f"{APP_NAME} on the desktop", timeout=30)
        group = c.wait_for(lambda: next((a for a in c.walk(app)
                                         if a.getRole() == pyatspi.ROLE_PANEL
                                         and a.name == "Coffee"), None),
                           "the group Coffee")
        items = c.check_group(group, CAPTIONS, "Medium")
        c.check(len(items) == len(CAPTIONS), f"the group holds {len(CAPTIONS)} items")
        # No RadioButton of the style's shows up beside the control's own items.
        radios = [a.name for a in c.walk(app) if a.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        c.check(radios == CAPTIONS, f"the only radio buttons are the control's items: {radios}")
        c.do_action(items[2], "Press")
        c.wait_for(lambda: c.checked_names(group) == ["Large"], "Large to read checked")
        c.check(c.checked_names(group) == ["Large"], "Press chose Large")

    try:
        run()
    except c.Failed as e:
        c.failures.append(str(e))
        print("FAIL: " + str(e))
        # What was read, for the failure's log.
        desktop = pyatspi.Registry.getDesktop(0)
        for a in c.children(desktop):
            if a.name == APP_NAME:
                out = []
                c.dump(a, 0, out)
                print("\n".join(out[:80]))
    if c.failures:
        print(f"{len(c.failures)} check(s) failed")
    return 1 if c.failures else 0


def driver(argv):
    if len(argv) < 1:
        print(__doc__, file=sys.stderr)
        return 2
    app = os.path.abspath(argv[0])
    missing = [t for t in ("Xvfb", "dbus-daemon", "dbus-send") if shutil.which(t) is None]
    if not os.access(harness.LAUNCHER, os.X_OK):
        missing.append(harness.LAUNCHER)
    if missing:
        print("atspi: missing " + ", ".join(missing) + " (scripts/setup.sh installs them)",
              file=sys.stderr)
        return 1
    procs = harness.Processes()
    work = tempfile.mkdtemp(prefix="quorvel-atspi-quick-")
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("DBUS_", "AT_SPI", "QT_", "WAYLAND", "XDG_"))}
    env.pop("DISPLAY", None)
    env.update(XDG_RUNTIME_DIR=work, HOME=work, LANG="C.UTF-8")
    os.chmod(work, 0o700)
    log_path = os.path.join(work, "log.txt")
    status = 1
    try:
        with open(log_path, "w") as log:
            try:
                harness.start_x(procs, env)
            except (harness.Skip, OSError) as e:
                print(f"atspi: no X server: {e}", file=sys.stderr)
                return 1
            try:
                harness.start_session_bus(procs, env)
                harness.start_atspi_bus(procs, env, log)
            except (harness.Skip, OSError, subprocess.TimeoutExpired) as e:
                print(f"atspi: skipped: {e}\n{harness.tail(log_path)}", file=sys.stderr)
                return harness.SKIP
            app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1", QT_QUICK_BACKEND="software")
            app_proc = procs.start("example", [app], stdout=log, stderr=log, env=app_env)
            client_proc = procs.start("client", [sys.executable, os.path.abspath(__file__),
                                                 "--client"], env=env)
            try:
                status = client_proc.wait(timeout=harness.CLIENT_TIMEOUT)
            except subprocess.TimeoutExpired:
                print(f"atspi: the client took longer than {harness.CLIENT_TIMEOUT} s",
                      file=sys.stderr)
                status = 1
            if app_proc.poll() is not None:
                print(f"atspi: the example ended early (status {app_proc.returncode})",
                      file=sys.stderr)
                status = 1
        if status not in (0, harness.SKIP):
            print("---- the example and bus output ----\n" + harness.tail(log_path),
                  file=sys.stderr)
        return status
    finally:
        procs.stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--client"]:
        sys.exit(client())
    sys.exit(driver(sys.argv[1:]))
