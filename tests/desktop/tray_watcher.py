"""python-dbusmock in the desktop's place as the status-notifier watcher, so that the host shows
its tray item on the test's session bus."""

import subprocess
import sys

import dbus

from desktop_session import wait_until

WATCHER = "org.kde.StatusNotifierWatcher"


class StatusNotifierWatcher:
    def __init__(self):
        self.bus = dbus.SessionBus()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--session", WATCHER, "/StatusNotifierWatcher",
             WATCHER], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.bus.name_has_owner(WATCHER), "the mock watcher")
        self.mock = dbus.Interface(self.bus.get_object(WATCHER, "/StatusNotifierWatcher"),
                                   "org.freedesktop.DBus.Mock")
        self.mock.AddMethod("", "RegisterStatusNotifierItem", "s", "", "")
        self.mock.AddProperty("", "IsStatusNotifierHostRegistered", dbus.Boolean(True))
        self.mock.AddProperty("", "ProtocolVersion", dbus.Int32(0))

    def registrations(self):
        """The arguments of each item registration since the start or the last
        `mock.ClearCalls()`, oldest first."""
        return [call[2] for call in self.mock.GetCalls()
                if call[1] == "RegisterStatusNotifierItem"]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
