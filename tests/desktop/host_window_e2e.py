"""The real meridel-desktop window, driven over WebDriver, against the local platform.

Run under dbus-run-session (CTest does): DesktopSession adds Xvfb and an unlocked gnome-keyring."""

import json
import re
import time
import unittest

from desktop_session import run_suite
from platform_process import LocalPlatform, platform_options
from webdriver_client import HostSession

OPTIONS = None
APP_INFO_TEXT = ('{"name":"meridel-desktop","version":"0.1.0","os":"linux","arch":"x86_64",'
                 '"token_policy":{"access_lifetime_seconds":900,"refresh_lifetime_seconds":2592000,'
                 '"idle_max_seconds":2592000,"hard_max_seconds":7776000}}')


def seeded_account(platform, timeout=30):
    """The first demonstration account the platform printed: (address, password). The platform
    may seed after it starts listening, so the log is read until the account shows."""
    deadline = time.monotonic() + timeout
    while True:
        for line in platform.log_lines():
            match = re.match(r"demo organisation: .*, (\S+@\S+), password \(shown once\): (\S+)$",
                             line)
            if match:
                return match.group(1), match.group(2)
        if time.monotonic() > deadline:
            raise RuntimeError("the platform printed no demonstration account")
        time.sleep(0.1)


class HostWindow(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A fresh database each run, so the demonstration accounts are seeded (and their
        # passwords printed) every time.
        cls.platform = LocalPlatform(OPTIONS)
        cls.addClassCleanup(cls.platform.stop)
        cls.origin = cls.platform.origin
        cls.platform.start("--seed", logged=True)
        cls.demo_account = seeded_account(cls.platform)
        cls.host = HostSession(OPTIONS.host)
        cls.addClassCleanup(cls.host.close)

    def setUp(self):
        if self.host.url() != "meridel://localhost/index.html":
            self.host.navigate("meridel://localhost/index.html")
        # The home page arrives drawn: the portal has started once its script has published the
        # desktop object.
        self.host.wait_for("return document.querySelector('#root')?.children.length > 0"
                           " && window.meridelDesktop !== undefined")

    def call(self, body, *args):
        return self.host.run_async(body, *args)

    def test_portal_renders_from_the_store_with_the_policy_on_html_only(self):
        self.assertEqual(self.host.title(), "Meridel · Sovereign Digital Trust Platform")
        self.host.wait_for("return document.querySelector('header') !== null")
        answer = self.call("""
            const script = document.querySelector('script[type=module]').getAttribute('src');
            const reply = await fetch(script);
            return [script, reply.status, reply.headers.get('content-type'),
                    reply.headers.get('content-security-policy'), (await reply.text()).length];""")
        script, status, content_type, policy, length = answer["ok"]
        self.assertTrue(script.startswith("/assets/index-") and script.endswith(".js"), script)
        self.assertEqual((status, content_type, policy), (200, "text/javascript", None))
        self.assertGreater(length, 10_000)

    def test_login_deep_link_answers_the_index_page_with_the_policy(self):
        self.host.navigate("meridel://localhost/login")
        self.host.wait_for("return location.pathname === '/login'"
                           " && document.querySelector('#root')?.children.length > 0"
                           " && window.meridelDesktop !== undefined")
        self.assertEqual(self.host.url(), "meridel://localhost/login")
        answer = self.call("""
            const reply = await fetch('/login');
            return [reply.status, reply.headers.get('content-type'),
                    reply.headers.get('content-security-policy'),
                    (await reply.text()).includes('<div id="root">')];""")
        host = self.origin.removeprefix("https://")
        policy = (f"default-src 'self' https://{host} https://*.localhost 'unsafe-inline' data: "
                  f"blob:; img-src 'self' https: data: blob:; connect-src 'self' https://{host} "
                  "https://*.localhost wss://*.localhost; style-src 'self' 'unsafe-inline' https:; "
                  "font-src 'self' https: data:;")
        self.assertEqual(answer["ok"], [200, "text/html", policy, True])

    def test_a_rendered_route_opened_directly_is_taken_over_from_its_markup(self):
        # The theme is stored before the page loads: the rendered toggle says light, the live one
        # must say dark, which only the page's script can make it say.
        self.host.run("localStorage.setItem('meridel.theme', 'dark')")
        try:
            self.host.navigate("meridel://localhost/products/bundle.crm")
            self.host.wait_for("return document.querySelector("
                               "'button[aria-label=\"Switch to light mode\"]') !== null")
            answer = self.call("""
                const reply = await fetch(location.pathname);
                const html = await reply.text();
                return [location.pathname, document.querySelector('main h1')?.textContent,
                        reply.headers.get('content-security-policy') !== null,
                        html.includes('<html lang="en" data-rendered="/products/bundle.crm">'),
                        html.includes('>Customer Experience Suite</h1>'),
                        document.documentElement.getAttribute('data-rendered'),
                        document.documentElement.hasAttribute('data-redraw')];""")
            self.assertEqual(answer["ok"], ["/products/bundle.crm", "Customer Experience Suite", True,
                                            True, True, "/products/bundle.crm", False])
        finally:
            self.host.run("localStorage.removeItem('meridel.theme')")

    def test_desktop_object_carries_the_app_info(self):
        info = self.host.wait_for("return window.meridelDesktop && window.meridelDesktop.info")
        self.assertEqual(info, json.loads(APP_INFO_TEXT))
        self.assertEqual(self.host.run("return JSON.stringify(window.meridelDesktop.info)"),
                         APP_INFO_TEXT)

    def test_refresh_tokens_round_trip_through_the_keyring(self):
        self.host.wait_for("return window.meridelDesktop !== undefined")
        answer = self.call("""
            const desktop = window.meridelDesktop;
            const saved = await desktop.saveRefresh('t1', 'p9', 'rt-secret');
            const loaded = await desktop.loadRefresh('t1', 'p9');
            const cleared = await desktop.clearRefresh('t1', 'p9');
            return [saved, loaded, cleared, await desktop.loadRefresh('t1', 'p9')];""")
        self.assertEqual(answer, {"ok": [None, "rt-secret", None, None]})

    def test_save_refresh_with_an_empty_tenant_is_rejected(self):
        self.host.wait_for("return window.meridelDesktop !== undefined")
        answer = self.call("return await window.meridelDesktop.saveRefresh('', 'p9', 'rt');")
        self.assertEqual(answer, {"error": "tenant_id and party_id required"})

    def test_api_requests_go_to_the_portal_origin(self):
        # The platform answers the key only over the trusted certificate and with CORS for the
        # app origin, so this also proves the certificate trust of this build.
        answer = self.call("""
            const reply = await fetch('/api/zeruzo/api/v1/jwks/encryption');
            return [reply.url, reply.status, (await reply.json()).kty];""")
        self.assertEqual(answer, {"ok": [f"{self.origin}/api/zeruzo/api/v1/jwks/encryption",
                                         200, "RSA"]})

    def test_calls_outside_the_capability_are_refused(self):
        cases = {
            "window:set_title": "command `window:set_title` is not allowed by the capability `main`",
            "meridel_token_dump": "command `meridel_token_dump` is not allowed by the capability `main`",
            "menu:new": "operation `menu:new` is not offered by this build of Meridel",
        }
        for command, text in cases.items():
            with self.subTest(command=command):
                answer = self.call(
                    f"return await window.__MERIDEL_HOST__.core.invoke('{command}', {{title: 'x'}});")
                self.assertEqual(answer, {"error": text})
        self.assertEqual(self.host.title(), "Meridel · Sovereign Digital Trust Platform")

    def test_single_sign_on_returns_to_the_app_scheme_with_a_session(self):
        email, password = self.demo_account
        self.host.run("localStorage.removeItem('meridel.portal.session')")
        self.host.navigate("meridel://localhost/login")
        self.host.wait_for("return document.querySelector('button.auth-sso') !== null")
        self.host.run("document.querySelector('button.auth-sso').click()")
        self.host.wait_for(f"return location.href.startsWith('{self.origin}/daravev/authorize?')")
        self.host.run("""
            document.getElementById('email').value = arguments[0];
            document.getElementById('password').value = arguments[1];
            document.querySelector('form').requestSubmit();""", email, password)
        session = json.loads(self.host.wait_for(
            "return location.protocol === 'meridel:' && location.pathname !== '/auth/callback'"
            " && localStorage.getItem('meridel.portal.session')"))
        self.assertIn(self.host.url(), ("meridel://localhost/dashboard", "meridel://localhost/"))
        self.assertEqual(session["email"], email)
        self.assertFalse(session["isAdmin"])
        self.assertTrue(session["partyId"] and session["tenantId"])
        self.host.run("localStorage.removeItem('meridel.portal.session')")

    def test_arguments_json_cannot_carry_are_refused_before_posting(self):
        # Each would otherwise be dropped or changed on its way, leaving the call pending or
        # answering for a value the page never sent.
        reason = "expected a JSON value"
        cases = {
            "{cb: () => 1}": ("cb", f"invalid type: function, {reason}"),
            "{s: Symbol('x')}": ("s", f"invalid type: symbol, {reason}"),
            "{node: document.body}": ("node", f"invalid type: DOM node, {reason}"),
            "{deep: [1, {f() { return 1; }}]}": ("deep", f"invalid type: function, {reason}"),
            "{when: new Date(0)}": ("when", f"invalid type: date, {reason}"),
            "{n: Infinity}": ("n", "invalid type: floating point `Infinity`, expected a finite "
                                   "number"),
            "{n: -Infinity}": ("n", "invalid type: floating point `-Infinity`, expected a finite "
                                    "number"),
            "{n: 10n}": ("n", "invalid type: bigint `10`, expected a number JSON can carry"),
            "{deep: {n: 2n ** 64n}}": ("deep", "invalid type: bigint `18446744073709551616`, "
                                               "expected a number JSON can carry"),
            "{get id() { throw new Error('no id'); }}": ("id", "reading it threw: no id"),
            "{get id() { throw 7; }}": ("id", "reading it threw: 7"),
            "{when: new (class { toJSON() { throw new RangeError('bad'); } })()}": ("args", "bad"),
        }
        for args, (key, text) in cases.items():
            with self.subTest(args=args):
                # The rejection must be the text itself, not an Error object carrying it.
                answer = self.call(
                    "return await window.__MERIDEL_HOST__.core.invoke('meridel_app_info', "
                    f"{args}).catch((reason) => Promise.reject(typeof reason === 'string' ? "
                    "reason : 'not a text: ' + reason));")
                self.assertEqual(answer, {"error": f"invalid args `{key}` for command "
                                                   f"`meridel_app_info`: {text}"})

    def test_oversized_calls_are_refused_and_a_long_name_is_echoed_in_part(self):
        answer = self.call("""
            const invoke = window.__MERIDEL_HOST__.core.invoke;
            const outcome = (promise) => promise.then((v) => ['ok', v], (e) => ['error', e]);
            return [
              await outcome(invoke('x'.repeat(5 * 1024 * 1024), {})),
              await outcome(invoke('meridel_token_save',
                  {tenantId: 't', partyId: 'p', refreshToken: 'r'.repeat(16 * 1024 * 1024)})),
            ];""")
        self.assertEqual(answer, {"ok": [
            ["error", "command name longer than 64 bytes: `" + "x" * 32 + "…`"],
            ["error", "invalid args `refreshToken` for command `meridel_token_save`: string "
                      "longer than 16384 bytes"]]})

    def test_a_cross_origin_frame_cannot_reach_the_host(self):
        # A token the page itself may load; a data: frame tries every way to the host's channel.
        self.host.wait_for("return window.meridelDesktop !== undefined")
        self.call("await window.meridelDesktop.saveRefresh('t-frame', 'p', 'rt-frame');")
        frame = """<script>
            const attempts = {};
            const handler = window.webkit && window.webkit.messageHandlers &&
                window.webkit.messageHandlers.meridel;
            attempts.handler = handler ? 'present' : 'absent';
            attempts.bridge = window.__MERIDEL_HOST__ ? 'present' : 'absent';
            try {
              parent.dispatchEvent(new CustomEvent('meridel-bridge-call', {detail: JSON.stringify(
                {id: 1, command: 'meridel_token_load', args: {tenantId: 't-frame', partyId: 'p'}})}));
              attempts.parent = 'dispatched';
            } catch (error) {
              attempts.parent = 'refused';
            }
            const done = (extra) => parent.postMessage(Object.assign(attempts, extra), '*');
            if (handler) {
              handler.postMessage(JSON.stringify({key: 'any', command: 'meridel_token_load',
                  args: {tenantId: 't-frame', partyId: 'p'}}))
                .then((answer) => done({post: answer}), (error) => done({post: String(error)}));
            } else {
              done({});
            }
          </script>"""
        answer = self.call("""
            const report = new Promise((resolve) => window.addEventListener('message',
                (event) => resolve(event.data), {once: true}));
            const frame = document.createElement('iframe');
            frame.src = 'data:text/html,' + encodeURIComponent(args[0]);
            document.body.appendChild(frame);
            const result = await report;
            frame.remove();
            return result;""", frame)
        self.assertEqual(answer, {"ok": {"handler": "absent", "bridge": "absent",
                                         "parent": "refused"}})
        # Nor can the page's own script world post past the bridge.
        self.assertEqual(self.host.run(
            "return typeof (window.webkit && window.webkit.messageHandlers.meridel)"), "undefined")
        self.assertEqual(self.call(
            "return await window.meridelDesktop.clearRefresh('t-frame', 'p');"), {"ok": None})

    def test_invalid_arguments_name_key_and_command(self):
        answer = self.call("return await window.__MERIDEL_HOST__.core.invoke("
                           "'meridel_token_save', {tenantId: 't1', refreshToken: 'rt'});")
        self.assertEqual(answer, {"error": "invalid args `partyId` for command `meridel_token_save`: "
                                           "command meridel_token_save missing required key partyId"})


if __name__ == "__main__":
    OPTIONS, unittest_arguments = platform_options().parse_known_args()
    run_suite(unittest_arguments)
