"""The desktop a host test needs, started and stopped by the test itself: Xvfb on a free display,
a fresh HOME, and gnome-keyring's Secret Service unlocked in the private D-Bus session the test
runs in (the caller wraps the test in dbus-run-session), and what the tests wait for in it."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest


class DesktopSession:
    def __enter__(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("run this under dbus-run-session: it needs a private session bus")
        self.home = tempfile.mkdtemp(prefix="meridel-desktop-home-")
        os.environ["HOME"] = self.home
        for name, sub in (("XDG_DATA_HOME", ".local/share"), ("XDG_CACHE_HOME", ".cache"),
                          ("XDG_CONFIG_HOME", ".config")):
            os.environ[name] = os.path.join(self.home, sub)
            os.makedirs(os.environ[name], exist_ok=True)
        os.environ.pop("WAYLAND_DISPLAY", None)
        self._no_prompts()
        self._start_xvfb()
        self._unlock_keyring()
        return self

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number

    @staticmethod
    def _no_prompts():
        # Programs the bus starts on demand (the keyring's unlock prompter) get no display: a
        # prompt would wait for a person forever, so the keyring answers it as dismissed.
        subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
             "--object-path", "/org/freedesktop/DBus",
             "--method", "org.freedesktop.DBus.UpdateActivationEnvironment",
             "{'DISPLAY': '', 'WAYLAND_DISPLAY': ''}"],
            check=True, stdout=subprocess.DEVNULL, timeout=30)

    def _unlock_keyring(self):
        # A non-empty password on stdin: an empty one makes the daemon wait for a prompt.
        started = subprocess.run(
            ["gnome-keyring-daemon", "--unlock", "--components=secrets"],
            input=b"meridel-test-keyring\n", capture_output=True, check=True, timeout=30)
        for line in started.stdout.decode().splitlines():
            name, _, value = line.partition("=")
            if name and value:
                os.environ[name] = value
        self.keyring_pid = int(os.environ.get("GNOME_KEYRING_PID", "0") or 0)

    def __exit__(self, *exc):
        if self.keyring_pid:
            try:
                os.kill(self.keyring_pid, 15)
            except ProcessLookupError:
                pass
        self.xvfb.terminate()
        self.xvfb.wait(timeout=10)
        shutil.rmtree(self.home, ignore_errors=True)
        return False


def host_options(*more):
    """The command line of a host test: the host program to run, and the options `more` names,
    all of them required."""
    parser = argparse.ArgumentParser()
    for name in ("--host", *more):
        parser.add_argument(name, required=True)
    return parser


def run_suite(arguments):
    """Runs the calling script's tests inside a desktop session of their own and exits with their
    outcome. `arguments` go to unittest (a test class or method to run alone, -k …)."""
    with DesktopSession():
        result = unittest.main(argv=[sys.argv[0], *arguments], exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)


def wait_until(predicate, what, timeout=30, interval=0.1):
    """The first true value `predicate` answers, asked every `interval` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError(f"timed out waiting for {what}")


def main_window():
    """The X window id of Meridel's main window on the session's display; None while there is
    none."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    match = re.search(r"^\s*(0x[0-9a-f]+) \"Meridel[^\"]*\": \(", tree, re.MULTILINE)
    return match.group(1) if match else None
