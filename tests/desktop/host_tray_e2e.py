"""The tray of the real meridel-desktop: python-dbusmock stands in for the desktop's
status-notifier watcher; the test reads the item's menu over com.canonical.dbusmenu and clicks
"Quit Meridel", which must end the host with status 0.

Run under dbus-run-session (CTest does)."""

import ctypes
import os
import re
import subprocess
import tempfile
import unittest

import dbus

from desktop_session import host_options, main_window, run_suite, wait_until
from tray_watcher import StatusNotifierWatcher

OPTIONS = None


def start_host(temp_dir):
    """The host with freed memory overwritten (a use after free then crashes it) and a temporary
    folder of its own, so that what it leaves there can be seen. Its log records (standard
    output) and anything on standard error come through one pipe."""
    environment = dict(os.environ, MALLOC_PERTURB_="165", TMPDIR=temp_dir)
    return subprocess.Popen([OPTIONS.host], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            env=environment)


def main_window_id():
    """The X window id of the host's main window, once it exists."""
    # A cold first start of the web view takes long on a busy two-core machine.
    return wait_until(main_window, "the main window", timeout=120)


def is_viewable(window_id):
    info = subprocess.run(["xwininfo", "-id", window_id], capture_output=True, text=True).stdout
    return "IsViewable" in info


def unmap(window_id):
    """Takes the window off the screen behind the host's back, as a window manager would when
    it is minimised or on another workspace."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    x11.XUnmapWindow(display, int(window_id, 16))
    x11.XCloseDisplay(display)
    wait_until(lambda: not is_viewable(window_id), "the window to be unmapped")


class Tray(unittest.TestCase):
    def setUp(self):
        self.bus = dbus.SessionBus()
        self.temp = tempfile.TemporaryDirectory()
        self.watcher = StatusNotifierWatcher()
        self.host = start_host(self.temp.name)

    def tearDown(self):
        if self.host.poll() is None:
            self.host.kill()
            self.host.wait()
        self.host.stdout.close()
        self.watcher.stop()
        self.temp.cleanup()

    def registered_item(self):
        """(bus name, object path) of the host's status-notifier item once it registered."""
        registrations = wait_until(self.watcher.registrations, "the item to register")
        path = str(registrations[0][0])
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
        window = main_window_id()
        unmap(window)
        menu.Event(items[0][0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        wait_until(lambda: is_viewable(window), "the window to be shown again")
        self.assertIsNone(self.host.poll())

        menu.Event(items[2][0], "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        self.assertEqual(self.host.wait(timeout=30), 0)
        self.assertNotIn(b"tray init failed", self.host.stdout.read())

    def test_a_left_click_shows_the_window_and_the_icon_is_kept_in_the_cache(self):
        item, _ = self.registered_item()
        self.assertEqual(tuple(item.Get("org.kde.StatusNotifierItem", "ToolTip"))[2], "Meridel")
        self.assertFalse(item.Get("org.kde.StatusNotifierItem", "ItemIsMenu"))
        window = main_window_id()
        unmap(window)
        clicks = dbus.Interface(item.proxy_object, "org.kde.StatusNotifierItem")
        # A middle click and the menu gesture leave the window where it is; the host answers each
        # before the next, so the left click's answer comes after theirs.
        clicks.SecondaryActivate(dbus.Int32(0), dbus.Int32(0))
        clicks.ContextMenu(dbus.Int32(0), dbus.Int32(0))
        self.assertFalse(is_viewable(window))
        clicks.Activate(dbus.Int32(0), dbus.Int32(0))
        wait_until(lambda: is_viewable(window), "the window to be shown by a left click")

        folder = os.path.join(os.environ["XDG_CACHE_HOME"], "com.ostrel.meridel", "tray")
        self.assertEqual(str(item.Get("org.kde.StatusNotifierItem", "IconThemePath")), folder)
        self.assertEqual(str(item.Get("org.kde.StatusNotifierItem", "IconName")), "meridel-tray")
        icon = os.path.join(folder, "meridel-tray.png")
        with open(icon, "rb") as image:
            self.assertEqual(image.read(8), b"\x89PNG\r\n\x1a\n")
        written = os.stat(icon).st_mtime_ns

        # Killed, the host leaves nothing in the temporary folder; the next start reuses the icon.
        self.host.kill()
        self.host.wait()
        self.host.stdout.close()
        self.assertEqual(os.listdir(self.temp.name), [])
        self.watcher.mock.ClearCalls()
        self.host = start_host(self.temp.name)
        self.registered_item()
        self.assertEqual(os.stat(icon).st_mtime_ns, written)


class NoTrayHost(unittest.TestCase):
    def test_start_logs_tray_init_failed_and_shows_the_window(self):
        with tempfile.TemporaryDirectory() as temp:
            host = start_host(temp)
            try:
                window = main_window_id()
                wait_until(lambda: is_viewable(window), "the window to be shown")
                self.assertIsNone(host.poll())
            finally:
                host.kill()
                host.wait()
            log = host.stdout.read().decode(errors="replace")
            host.stdout.close()
        record = (r"^\[\d{4}-\d\d-\d\d\]\[\d\d:\d\d:\d\d\]\[meridel_desktop_lib\]\[WARN\] "
                  r"tray init failed: no status-notifier watcher on the session bus: \S")
        self.assertRegex(log, re.compile(record, re.MULTILINE))
        # The same record in the log file of the application's data folder.
        log_file = os.path.join(os.environ["XDG_DATA_HOME"], "com.ostrel.meridel", "logs",
                                "Meridel.log")
        with open(log_file, encoding="utf-8") as written:
            self.assertRegex(written.read(), re.compile(record, re.MULTILINE))


if __name__ == "__main__":
    OPTIONS, unittest_arguments = host_options().parse_known_args()
    run_suite(unittest_arguments)
