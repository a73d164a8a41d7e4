"""The tray of the real meridel-desktop: python-dbusmock stands in for the desktop's
status-notifier watcher; the test reads the item's menu over com.canonical.dbusmenu and clicks
"Quit Meridel", which must end the host with status 0.

Run under dbus-run-session (CTest does)."""

import argparse
import subprocess
import sys
import time
import unittest

import dbus

from desktop_session import DesktopSession

OPTIONS = None
WATCHER = "org.kde.StatusNotifierWatcher"
MOCK = "org.freedesktop.DBus.Mock"


def wait_until(predicate, what, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


class Tray(unittest.TestCase):
    def setUp(self):
        self.bus = dbus.SessionBus()
        self.watcher = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--session", WATCHER, "/StatusNotifierWatcher",
             WATCHER], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.bus.name_has_owner(WATCHER), "the mock watcher")
        mock = dbus.Interface(self.bus.get_object(WATCHER, "/StatusNotifierWatcher"), MOCK)
        mock.AddMethod("", "RegisterStatusNotifierItem", "s", "", "")
        mock.AddProperty("", "IsStatusNotifierHostRegistered", dbus.Boolean(True))
        mock.AddProperty("", "ProtocolVersion", dbus.Int32(0))
        self.mock = mock
        self.host = subprocess.Popen([OPTIONS.host], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE)

    def tearDown(self):
        if self.host.poll() is None:
            self.host.kill()
            self.host.wait()
        self.host.stderr.close()
        self.watcher.terminate()
        self.watcher.wait(timeout=10)

    def registered_item(self):
        """(bus name, object path) of the host's status-notifier item once it registered."""
        calls = wait_until(
            lambda: [c for c in self.mock.GetCalls() if c[1] == "RegisterStatusNotifierItem"],
            "the item to register")
        path = str(calls[0][2][0])
        bus_daemon = dbus.Interface(
            self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
            "org.freedesktop.DBus")
        # The host holds more than one connection (libraries open their own); the item lives on
        # the one that answers for its path.
        for name in bus_daemon.ListNames():
            if not name.startswith(":") or bus_daemon.GetConnectionUnixProcessID(name) != self.host.pid:
                continue
            properties = dbus.Interface(self.bus.get_object(name, path, introspect=False),
                                        "org.freedesktop.DBus.Properties")
            try:
                properties.Get("org.kde.StatusNotifierItem", "Id", timeout=3)
            except dbus.DBusException:
                continue
            return properties, str(name)
        raise AssertionError(f"no connection of the host serves {path}")

    def test_menu_lists_open_separator_quit_and_quit_ends_with_status_zero(self):
        item, name = self.registered_item()
        self.assertEqual(item.Get("org.kde.StatusNotifierItem", "Id"), "meridel-tray")
        self.assertEqual(item.Get("org.kde.StatusNotifierItem", "Title"), "Meridel")
        menu_path = item.Get("org.kde.StatusNotifierItem", "Menu")
        menu = dbus.Interface(self.bus.get_object(name, menu_path), "com.canonical.dbusmenu")

        def entries():
            _, layout = menu.GetLayout(0, -1, ["label", "type", "enabled", "visible"])
            return [(int(child[0]), str(child[1].get("label", "")), str(child[1].get("type", "")))
                    for child in layout[2]]

        items = wait_until(lambda: entries() if len(entries()) == 3 else None, "the menu items")
        self.assertEqual([(label, kind) for _, label, kind in items],
                         [("Open Meridel", ""), ("", "separator"), ("Quit Meridel", "")])

        # "Open Meridel" shows the window and leaves the host running.
        menu.Event(items[0][0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        time.sleep(1)
        self.assertIsNone(self.host.poll())

        menu.Event(items[2][0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        self.assertEqual(self.host.wait(timeout=30), 0)
        self.assertNotIn(b"tray init failed", self.host.stderr.read())


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    OPTIONS, rest = parser.parse_known_args()
    with DesktopSession():
        result = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
