"""An update check of the real meridel-desktop window against the local platform's release
endpoint: nothing newer (204), then a package signed with this build's release key that downloads
with progress and verifies, then a tampered package that is refused. The test stops after
verification: nothing is ever handed to the system's package installer.

Run under dbus-run-session (CTest does): DesktopSession adds Xvfb and an unlocked gnome-keyring."""

import os
import subprocess
import tempfile
import unittest

from desktop_session import run_suite
from platform_process import LocalPlatform, platform_options
from webdriver_client import HostSession

OPTIONS = None
REFUSED = "the update package was refused and nothing was installed: "


class HostUpdate(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.platform = LocalPlatform(OPTIONS)
        cls.addClassCleanup(cls.platform.stop)
        cls.releases = cls.platform.path("desktop")
        os.mkdir(cls.releases)
        cls.platform.start("--desktop-files", cls.releases)
        cls.host = HostSession(OPTIONS.host)
        cls.addClassCleanup(cls.host.close)

    def setUp(self):
        for name in os.listdir(self.releases):
            os.remove(os.path.join(self.releases, name))
        if self.host.url() != "meridel://localhost/index.html":
            self.host.navigate("meridel://localhost/index.html")
        self.host.wait_for("return document.querySelector('#root')?.children.length > 0")

    def publish(self, version, payload):
        """A Debian package of `version` carrying `payload` in the release folder, signed with the
        release key of this build. Answers its path."""
        package = os.path.join(self.releases, f"Meridel_{version}_amd64.deb")
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "DEBIAN"))
            with open(os.path.join(root, "DEBIAN", "control"), "w", encoding="utf-8") as control:
                control.write(f"Package: meridel\nVersion: {version}\nArchitecture: amd64\n"
                              "Maintainer: Ostrel <desktop@ostrel.example>\n"
                              "Description: test package\n")
            with open(os.path.join(root, "payload"), "wb") as out:
                out.write(payload)
            subprocess.run(["dpkg-deb", "-Znone", "--root-owner-group", "--build", root, package],
                           check=True, stdout=subprocess.DEVNULL, timeout=60)
        subprocess.run(["minisign", "-S", "-s", OPTIONS.release_key, "-m", package],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30)
        return package

    def invoke(self, command, args=None):
        return self.host.run_async(
            "return await window.__MERIDEL_HOST__.core.invoke(args[0], args[1]);",
            command, args or {})

    def check(self):
        answer = self.invoke("updater:check")
        self.assertIn("ok", answer, answer)
        return answer["ok"]

    def test_nothing_newer_is_no_update(self):
        self.assertIsNone(self.check(), "an empty release folder")
        self.publish("0.1.0", b"the running release")
        self.assertIsNone(self.check(), "only the running version")

    def test_a_signed_package_downloads_with_progress_and_verifies(self):
        package = self.publish("0.2.0", os.urandom(3 * 1024 * 1024 + 17))
        size = os.path.getsize(package)
        update = self.check()
        self.assertEqual({key: update[key] for key in ("currentVersion", "version", "body")},
                         {"currentVersion": "0.1.0", "version": "0.2.0", "body": "Meridel 0.2.0"})
        self.assertRegex(update["date"], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$")

        answer = self.host.run_async("""
            const invoke = window.__MERIDEL_HOST__.core.invoke;
            const listener = await invoke('event:listen', {event: 'meridel-updater-download'});
            const events = [];
            window.addEventListener('meridel-host-event', (event) => {
              const detail = JSON.parse(event.detail);
              if (detail.id === listener) events.push(detail.payload);
            });
            const downloaded = await invoke('updater:download', {id: args[0]});
            const deadline = Date.now() + 20000;
            while (!events.some((e) => e.event === 'Finished') && Date.now() < deadline) {
              await new Promise((resolve) => setTimeout(resolve, 50));
            }
            await invoke('event:unlisten', {id: listener});
            return {downloaded, events};""", update["id"])
        self.assertIn("ok", answer, answer)
        self.assertIsNone(answer["ok"]["downloaded"])
        events = answer["ok"]["events"]
        self.assertEqual([e["event"] for e in events if e["event"] != "Progress"],
                         ["Started", "Finished"])
        self.assertEqual(events[0], {"event": "Started", "data": {"contentLength": size},
                                     "id": update["id"]})
        self.assertEqual(sum(e["data"]["chunkLength"] for e in events if e["event"] == "Progress"),
                         size)

    def test_a_tampered_package_is_refused_and_nothing_is_installed(self):
        package = self.publish("0.3.0", os.urandom(256 * 1024))
        with open(package, "r+b") as file:
            file.seek(1000)
            byte = file.read(1)
            file.seek(1000)
            file.write(bytes([byte[0] ^ 0x01]))
        update = self.check()
        self.assertEqual(update["version"], "0.3.0")
        refused = {"error": REFUSED + "the update package does not match its signature"}
        self.assertEqual(self.invoke("updater:download", {"id": update["id"]}), refused)
        self.assertEqual(self.invoke("updater:download_and_install", {"id": update["id"]}),
                         refused)
        self.assertEqual(self.invoke("updater:install", {"id": update["id"]}),
                         {"error": f"update {update['id']} has not been downloaded and verified: "
                                   "nothing was installed"})

    def test_a_package_signed_with_another_key_is_refused(self):
        package = self.publish("0.4.0", b"a package")
        with tempfile.TemporaryDirectory() as other:
            key = os.path.join(other, "other.key")
            subprocess.run(["minisign", "-G", "-W", "-p", os.path.join(other, "other.pub"),
                            "-s", key], check=True, stdout=subprocess.DEVNULL, timeout=30)
            subprocess.run(["minisign", "-S", "-s", key, "-m", package], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        update = self.check()
        answer = self.invoke("updater:download", {"id": update["id"]})
        self.assertIn("error", answer, answer)
        self.assertTrue(answer["error"].startswith(REFUSED + "the update package was signed with "
                                                   "key "), answer)


if __name__ == "__main__":
    OPTIONS, unittest_arguments = platform_options("--release-key").parse_known_args()
    run_suite(unittest_arguments)
