#!/usr/bin/python3
"""Reads quorvel-form as a screen reader does, through the AT-SPI bus.

    atspi_test.py QUORVEL_FORM FORM_FILE [--tree OUT]

Starts, each private to this run, an X server (Xvfb), a D-Bus session bus and the AT-SPI bus,
then quorvel-form on FORM_FILE with Qt's accessibility bridge on. A client process then walks the
accessible tree from the desktop with pyatspi, checks what it finds, acts through AT-SPI and
sends keys, listening for the events a screen reader hears. Everything started is stopped at the
end, whatever happened. Exit status 0 when every check passed, 1 when one failed (or Xvfb
would not start), 77 (skipped) when the D-Bus session or the AT-SPI bus cannot start here. --tree writes the tree that was read.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# What a whole run may take; each wait inside is bounded well below it.
CLIENT_TIMEOUT = 90


class Skip(Exception):
    pass


class Processes:
    """The processes this run started, each in a process group of its own, stopped in reverse."""

    def __init__(self):
        self.started = []

    def start(self, name, args, **kw):
        p = subprocess.Popen(args, start_new_session=True, **kw)
        self.started.append((name, p))
        return p

    def stop_all(self):
        for name, p in reversed(self.started):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    continue
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait(timeout=5)
            else:
                # What the group's leader left behind (a bus's activated services).
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except (ProcessLookupError, PermissionError):
                    pass


def read_line(fd, timeout, what):
    """One line from a pipe within `timeout` seconds."""
    import select

    data = b""
    deadline = time.monotonic() + timeout
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise Skip(f"{what} did not answer within {timeout} s")
        chunk = os.read(fd, 256)
        if not chunk:
            raise Skip(f"{what} ended before it answered")
        data += chunk
    return data.decode().strip()


def start_x(procs, env):
    r, w = os.pipe()
    procs.start("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp", "-noreset"],
                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    os.close(w)
    try:
        env["DISPLAY"] = ":" + read_line(r, 15, "Xvfb")
    finally:
        os.close(r)


def start_session_bus(procs, env):
    r, w = os.pipe()
    procs.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                f"--print-address={w}"],
                pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    os.close(w)
    try:
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line(r, 15, "the D-Bus session bus")
    finally:
        os.close(r)


def start_atspi_bus(procs, env, log):
    """The AT-SPI bus, up before the application starts: Qt looks for it once, at start."""
    procs.start("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"],
                stdout=log, stderr=log, env=env)
    # The launcher takes its name on the session bus once it is ready.
    subprocess.run(["gdbus", "wait", "--session", "--timeout", "15", "org.a11y.Bus"],
                   env=env, capture_output=True, timeout=20)
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                       env=env, capture_output=True, text=True, timeout=10)
    if r.returncode != 0 or "unix:" not in r.stdout:
        raise Skip("the AT-SPI bus did not start (at-spi-bus-launcher gave no address)")


def tail(path, lines=30):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])
    except OSError:
        return ""


def driver(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    app, form = os.path.abspath(argv[0]), os.path.abspath(argv[1])
    tree = None
    if len(argv) >= 4 and argv[2] == "--tree":
        tree = os.path.abspath(argv[3])
    missing = [t for t in ("Xvfb", "dbus-daemon", "dbus-send") if shutil.which(t) is None]
    if not os.access(LAUNCHER, os.X_OK):
        missing.append(LAUNCHER)
    if subprocess.run([sys.executable, "-c", "import pyatspi"],
                      capture_output=True).returncode != 0:
        missing.append("pyatspi for " + sys.executable)
    if missing:
        print("atspi: missing " + ", ".join(missing) + " (scripts/setup.sh installs them)",
              file=sys.stderr)
        return 1

    procs = Processes()
    work = tempfile.mkdtemp(prefix="quorvel-atspi-")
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
                start_x(procs, env)
            except (Skip, OSError) as e:
                print(f"atspi: no X server: {e}", file=sys.stderr)
                return 1
            try:
                start_session_bus(procs, env)
                start_atspi_bus(procs, env, log)
            except (Skip, OSError, subprocess.TimeoutExpired) as e:
                print(f"atspi: skipped: {e}\n{tail(log_path)}", file=sys.stderr)
                return SKIP
            app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
            form_proc = procs.start("quorvel-form", [app, form], stdout=log, stderr=log,
                                    env=app_env)
            client_env = dict(env, QUORVEL_APP_PID=str(form_proc.pid))
            if tree:
                client_env["QUORVEL_TREE"] = tree
            client = procs.start("client", [sys.executable, os.path.abspath(__file__),
                                            "--client"], env=client_env)
            try:
                status = client.wait(timeout=CLIENT_TIMEOUT)
            except subprocess.TimeoutExpired:
                print(f"atspi: the client took longer than {CLIENT_TIMEOUT} s", file=sys.stderr)
                status = 1
            if form_proc.poll() is not None:
                print(f"atspi: quorvel-form ended early (status {form_proc.returncode})",
                      file=sys.stderr)
                status = 1
        if status not in (0, SKIP):
            print("---- quorvel-form and bus output ----\n" + tail(log_path), file=sys.stderr)
        return status
    finally:
        procs.stop_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if sys.argv[1:2] == ["--client"]:
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        import atspi_client

        sys.exit(atspi_client.main())
    sys.exit(driver(sys.argv[1:]))
