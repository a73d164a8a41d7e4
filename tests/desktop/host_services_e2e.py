"""The desktop services of the real meridel-desktop window, driven over WebDriver: links handed
to a stand-in default program, notifications to python-dbusmock's notification daemon, launch at
login in the session's temporary XDG folders, the log file, and the framework operations page
script is granted (answered or refused by name).

Run under dbus-run-session (CTest does): DesktopSession adds Xvfb, a fresh HOME and its XDG
folders. The portal's platform is not needed: every call goes to the host."""

import os
import platform
import subprocess
import sys
import textwrap
import unittest

import dbus

from desktop_session import host_options, run_suite, wait_until
from webdriver_client import ELEMENT_KEY, HostSession

OPTIONS = None
MOCK = "org.freedesktop.DBus.Mock"
NOTIFICATIONS = "org.freedesktop.Notifications"
FILE_MANAGER = "org.freedesktop.FileManager1"
OPENER_SCHEMES = ("http", "https", "mailto", "tel")


def install_stand_in_opener(home):
    """A default program for the opener's schemes that records each address it is started with,
    one per line. Answers the record file."""
    record = os.path.join(home, "opened.txt")
    program = os.path.join(home, "record_uri.py")
    with open(program, "w", encoding="utf-8") as script:
        script.write(textwrap.dedent(f"""\
            import sys
            with open({record!r}, "a", encoding="utf-8") as record:
                record.write(sys.argv[1] + "\\n")
            """))
    applications = os.path.join(os.environ["XDG_DATA_HOME"], "applications")
    os.makedirs(applications, exist_ok=True)
    mime_types = "".join(f"x-scheme-handler/{scheme};" for scheme in OPENER_SCHEMES)
    with open(os.path.join(applications, "meridel-recorder.desktop"), "w",
              encoding="utf-8") as entry:
        entry.write("[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
                    f"Exec={sys.executable} {program} %u\nMimeType={mime_types}\n")
    # The user's choice wins over any browser the system carries.
    with open(os.path.join(os.environ["XDG_CONFIG_HOME"], "mimeapps.list"), "w",
              encoding="utf-8") as defaults:
        defaults.write("[Default Applications]\n" + "".join(
            f"x-scheme-handler/{scheme}=meridel-recorder.desktop\n" for scheme in OPENER_SCHEMES))
    return record


def start_mock(*arguments):
    return subprocess.Popen([sys.executable, "-m", "dbusmock", "--session", *arguments],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class HostServices(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = os.environ["HOME"]
        cls.record = install_stand_in_opener(cls.home)
        cls.bus = dbus.SessionBus()
        cls.mocks = [
            start_mock("--template", "notification_daemon"),
            start_mock(FILE_MANAGER, "/org/freedesktop/FileManager1", FILE_MANAGER),
        ]
        try:
            wait_until(lambda: cls.bus.name_has_owner(NOTIFICATIONS), "the notification daemon")
            wait_until(lambda: cls.bus.name_has_owner(FILE_MANAGER), "the file manager")
            cls.notifications = dbus.Interface(
                cls.bus.get_object(NOTIFICATIONS, "/org/freedesktop/Notifications"), MOCK)
            cls.file_manager = dbus.Interface(
                cls.bus.get_object(FILE_MANAGER, "/org/freedesktop/FileManager1"), MOCK)
            cls.file_manager.AddMethod("", "ShowItems", "ass", "", "")
            # A cold first start of the web view takes long on a busy two-core machine.
            cls.host = HostSession(OPTIONS.host, start_timeout=120)
        except Exception:
            cls.stop_mocks()
            raise

    @classmethod
    def stop_mocks(cls):
        for mock in cls.mocks:
            mock.terminate()
            mock.wait(timeout=10)

    @classmethod
    def tearDownClass(cls):
        cls.host.close()
        cls.stop_mocks()

    def setUp(self):
        if self.host.url() != "meridel://localhost/index.html":
            self.host.navigate("meridel://localhost/index.html")
        self.host.wait_for("return window.__MERIDEL_HOST__ !== undefined")

    def invoke(self, command, args=None):
        """{"ok": value} or {"error": text} of one call through the bridge."""
        return self.host.run_async(
            "return await window.__MERIDEL_HOST__.core.invoke(args[0], args[1]);",
            command, args or {})

    def opened(self):
        try:
            with open(self.record, encoding="utf-8") as record:
                return record.read().splitlines()
        except FileNotFoundError:
            return []

    def add_link(self, element_id, href, target=None):
        """An anchor in the page, found for WebDriver."""
        self.host.run("""
            const link = document.createElement('a');
            link.id = arguments[0];
            link.href = arguments[1];
            if (arguments[2]) link.target = arguments[2];
            link.textContent = 'link ' + arguments[0];
            link.style = 'position:fixed; left:40px; top:40px; padding:20px; z-index:99999;' +
                         'background:white; font-size:24px';
            document.body.appendChild(link);""", element_id, href, target)
        return self.host.command("POST", "/element",
                                 {"using": "css selector", "value": f"#{element_id}"})[ELEMENT_KEY]

    def remove_link(self, element_id):
        self.host.run("document.getElementById(arguments[0]).remove();", element_id)

    def test_link_clicks_reach_the_default_program_and_others_stay_in_the_web_view(self):
        # A "_blank" ftp link is left to the web view, which opens no window for it; the https
        # link clicked after it is the first address the stand-in program is started with. The
        # document stays: a mark left in it survives the clicks. A listener of the page, which
        # runs after the host's handler, notes which clicks the handler took from the web view.
        self.host.run("""
            window.stayedHere = true;
            window.takenClicks = [];
            window.addEventListener('click', (event) => window.takenClicks.push(
                [event.target.id, event.defaultPrevented]));""")
        before = len(self.opened())
        ftp = self.add_link("ftp-link", "ftp://files.ostrel.example/notes.txt", "_blank")
        self.host.command("POST", f"/element/{ftp}/click", {})
        self.remove_link("ftp-link")
        blank = self.add_link("blank-link", "https://ostrel.example/blank?from=meridel", "_blank")
        self.host.command("POST", f"/element/{blank}/click", {})
        self.remove_link("blank-link")
        wait_until(lambda: len(self.opened()) > before, "the stand-in program", timeout=60)
        self.assertEqual(self.opened()[before:], ["https://ostrel.example/blank?from=meridel"])
        self.assertIs(self.host.run("return window.stayedHere === true;"), True)

        # A Ctrl-click on an ordinary link opens it on the desktop too.
        plain = self.add_link("plain-link", "mailto:support@ostrel.example")
        control = "\ue009"
        self.host.command("POST", "/actions", {"actions": [
            {"type": "key", "id": "keyboard", "actions": [
                {"type": "keyDown", "value": control}, {"type": "pause", "duration": 0},
                {"type": "pause", "duration": 0}, {"type": "keyUp", "value": control}]},
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": [
                 {"type": "pointerMove", "origin": {ELEMENT_KEY: plain}, "x": 0, "y": 0},
                 {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0},
                 {"type": "pause", "duration": 0}]}]})
        self.host.command("DELETE", "/actions")
        self.remove_link("plain-link")
        wait_until(lambda: len(self.opened()) > before + 1, "the Ctrl-click", timeout=60)
        self.assertEqual(self.opened()[before + 1:], ["mailto:support@ostrel.example"])
        self.assertIs(self.host.run("return window.stayedHere === true;"), True)
        self.assertEqual(self.host.run("return window.takenClicks;"),
                         [["ftp-link", False], ["blank-link", True], ["plain-link", True]])

    def test_pages_outside_the_app_open_on_the_desktop_and_the_window_stays(self):
        # The window has no address bar: a same-window link or a script's navigation to another
        # site would strand the person there. Each goes to the stand-in program instead, and the
        # document (with the mark left in it) stays.
        self.host.run("window.stayedHere = true;")
        cases = [
            ("link", "https://www.ostrel.example/?from=footer"),
            ("script", "https://docs.ostrel.example/guide"),
        ]
        for how, address in cases:
            with self.subTest(how):
                page = self.host.url()
                before = len(self.opened())
                if how == "link":
                    link = self.add_link("outside-link", address)
                    self.host.command("POST", f"/element/{link}/click", {})
                    self.remove_link("outside-link")
                else:
                    self.host.run("window.location.href = arguments[0];", address)
                wait_until(lambda: len(self.opened()) > before, "the stand-in program",
                           timeout=60)
                self.assertEqual(self.opened()[before:], [address])
                self.assertEqual(self.host.url(), page)
                self.assertIs(self.host.run("return window.stayedHere === true;"), True)

    def test_open_url_and_shell_open_go_to_the_default_program_within_their_rules(self):
        before = len(self.opened())
        self.assertEqual(self.invoke("opener:open_url", {"url": "tel:+4930123"}), {"ok": None})
        self.assertEqual(self.invoke("shell:open", {"path": "https://ostrel.example/shell"}),
                         {"ok": None})
        wait_until(lambda: len(self.opened()) >= before + 2, "both addresses", timeout=60)
        self.assertEqual(sorted(self.opened()[before:]),
                         ["https://ostrel.example/shell", "tel:+4930123"])
        self.assertEqual(self.invoke("opener:open_url", {"url": "file:///etc/passwd"}),
                         {"error": "not allowed to open `file:///etc/passwd`: only http, https, "
                                   "mailto and tel URLs open"})
        self.assertEqual(self.invoke("shell:open", {"path": "tel:1"}),
                         {"error": "not allowed to open `tel:1`: it does not match "
                                   r"^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+"})

    def test_reveal_item_asks_the_file_manager(self):
        folder = os.path.join(os.environ["XDG_DATA_HOME"], "com.ostrel.meridel")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "report.txt")
        with open(path, "w", encoding="utf-8") as report:
            report.write("x")
        self.assertEqual(self.invoke("opener:reveal_item_in_dir", {"path": path}), {"ok": None})
        calls = [call for call in self.file_manager.GetCalls() if call[1] == "ShowItems"]
        self.assertEqual([[str(uri) for uri in call[2][0]] for call in calls],
                         [[f"file://{path}"]])

    def test_a_notification_reaches_the_notification_daemon(self):
        self.notifications.ClearCalls()
        shown = self.invoke("notification:notify",
                            {"title": "Renewal due", "body": "Business suite renews in 7 days"})
        self.assertIn("ok", shown)
        calls = [call for call in self.notifications.GetCalls() if call[1] == "Notify"]
        self.assertEqual(len(calls), 1)
        app_name, replaces, icon, summary, body, actions, hints, timeout = calls[0][2]
        self.assertEqual((str(app_name), int(replaces), str(icon), str(summary), str(body),
                          list(actions), dict(hints), int(timeout)),
                         ("Meridel", 0, "", "Renewal due", "Business suite renews in 7 days",
                          [], {}, -1))
        active = self.invoke("notification:get_active")
        self.assertEqual(active, {"ok": [{"id": shown["ok"], "title": "Renewal due",
                                          "body": "Business suite renews in 7 days"}]})
        self.assertEqual(self.invoke("notification:remove_active",
                                     {"notifications": [shown["ok"]]}), {"ok": None})
        self.assertEqual(self.invoke("notification:get_active"), {"ok": []})
        self.assertEqual(self.invoke("notification:is_permission_granted"), {"ok": True})

    def test_only_the_hosts_own_notifications_are_removed(self):
        # Ids are the notification server's, shared by every program on the desktop.
        server = dbus.Interface(self.bus.get_object(NOTIFICATIONS, "/org/freedesktop/Notifications"),
                                NOTIFICATIONS)
        other = int(server.Notify("Mail", 0, "", "New mail", "", [], {}, -1))
        own = self.invoke("notification:notify", {"title": "Renewal due"})["ok"]
        self.notifications.ClearCalls()
        self.assertEqual(self.invoke("notification:remove_active",
                                     {"notifications": [other, own]}), {"ok": None})
        self.assertEqual(self.invoke("notification:cancel", {"notifications": [other]}),
                         {"ok": None})
        def closed():
            return [int(call[2][0]) for call in self.notifications.GetCalls()
                    if call[1] == "CloseNotification"]
        # The host asks in the order given, so the foreign id would come before its own.
        wait_until(lambda: own in closed(), "the host's own notification closed", timeout=60)
        self.assertEqual(closed(), [own])

    def test_launch_at_login_in_the_temporary_config_folder(self):
        autostart = os.path.join(os.environ["XDG_CONFIG_HOME"], "autostart")
        self.assertEqual(self.invoke("autostart:is_enabled"), {"ok": False})
        self.assertEqual(self.invoke("autostart:enable"), {"ok": None})
        self.assertEqual(self.invoke("autostart:enable"), {"ok": None})
        self.assertEqual(os.listdir(autostart), ["Meridel.desktop"])
        with open(os.path.join(autostart, "Meridel.desktop"), encoding="utf-8") as entry:
            self.assertEqual(entry.read(), (
                "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Meridel\n"
                "Comment=Meridelstartup script\n"
                f"Exec={os.path.realpath(OPTIONS.host)} \n"
                "StartupNotify=false\nTerminal=false"))
        self.assertEqual(self.invoke("autostart:is_enabled"), {"ok": True})
        self.assertEqual(self.invoke("autostart:disable"), {"ok": None})
        self.assertEqual(self.invoke("autostart:disable"), {"ok": None})
        self.assertEqual(os.listdir(autostart), [])
        self.assertEqual(self.invoke("autostart:is_enabled"), {"ok": False})

    def test_page_records_reach_the_log_file(self):
        self.assertEqual(self.invoke("log:log", {"level": 3, "message": "services e2e record"}),
                         {"ok": None})
        self.assertEqual(self.invoke("log:log", {"level": 2, "message": "a dropped debug"}),
                         {"ok": None})
        log_folder = self.invoke("path:resolve_directory", {"directory": "appLog"})["ok"]
        self.assertEqual(log_folder, os.path.join(os.environ["XDG_DATA_HOME"],
                                                  "com.ostrel.meridel", "logs"))
        with open(os.path.join(log_folder, "Meridel.log"), encoding="utf-8") as log:
            lines = log.read().splitlines()
        self.assertRegex(lines[-1], r"^\[\d{4}-\d\d-\d\d\]\[\d\d:\d\d:\d\d\]\[webview\]\[INFO\] "
                                    r"services e2e record$")
        self.assertFalse([line for line in lines if "a dropped debug" in line])

    def test_granted_window_app_and_os_operations_answer(self):
        expected = {
            "window:get_all_windows": ["main"],
            "window:title": "Meridel",
            "window:inner_size": {"width": 1280, "height": 800},
            # The setup hook centres the window on Xvfb's 1920 x 1080 screen.
            "window:inner_position": {"x": 320, "y": 140},
            "window:scale_factor": 1.0,
            "window:is_visible": True,
            "window:is_minimized": False,
            "window:is_fullscreen": False,
            "window:is_decorated": True,
            "window:is_resizable": True,
            "window:is_closable": True,
            "webview:get_all_webviews": [{"label": "main", "windowLabel": "main"}],
            "webview:webview_size": {"width": 1280, "height": 800},
            "app:name": "Meridel",
            "app:version": "0.1.0",
            "app:identifier": "com.ostrel.meridel",
            "os:platform": "linux",
            "os:arch": platform.machine(),
            "os:version": platform.freedesktop_os_release().get("VERSION_ID"),
        }
        for command, value in expected.items():
            with self.subTest(command=command):
                self.assertEqual(self.invoke(command), {"ok": value})
        self.assertIn(self.invoke("window:is_focused")["ok"], (True, False))
        self.assertEqual(self.invoke("window:title", {"label": "second"}),
                         {"error": "no window labelled `second`"})

    def test_events_from_page_script_come_back_to_its_listeners(self):
        answer = self.host.run_async("""
            const invoke = window.__MERIDEL_HOST__.core.invoke;
            const id = await invoke('event:listen', {event: 'e2e/ping'});
            const heard = new Promise((resolve) => window.addEventListener('meridel-host-event',
                (event) => resolve(JSON.parse(event.detail)), {once: true}));
            await invoke('event:emit_to', {target: 'main', event: 'e2e/ping',
                                           payload: {n: 1, text: "it's"}});
            const detail = await heard;
            await invoke('event:unlisten', {event: 'e2e/ping', id});
            return [id, detail];""")
        listener, detail = answer["ok"]
        self.assertEqual(detail, {"event": "e2e/ping", "id": listener,
                                  "payload": {"n": 1, "text": "it's"}})

    def test_an_operation_this_build_does_not_offer_is_refused_by_name(self):
        for command in ("menu:new", "tray:set_menu", "webview:internal_toggle_devtools",
                        "notification:create_channel", "app:register_listener"):
            with self.subTest(command=command):
                self.assertEqual(self.invoke(command, {"id": "x"}), {
                    "error": f"operation `{command}` is not offered by this build of Meridel"})
        self.assertEqual(self.invoke("window:set_title", {"title": "x"}), {
            "error": "command `window:set_title` is not allowed by the capability `main`"})


if __name__ == "__main__":
    OPTIONS, unittest_arguments = host_options().parse_known_args()
    run_suite(unittest_arguments)
