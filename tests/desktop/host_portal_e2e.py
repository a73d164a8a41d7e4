"""The portal's own paths inside the real meridel-desktop window, driven over WebDriver against a
local platform holding the demonstration portfolio: a customer's order and dashboard, the
operator's console, a single sign-on session kept in the keyring across a restart, and a sign-out
that leaves no live session in the web view's cookie store.

Run under dbus-run-session (CTest does): DesktopSession adds Xvfb and an unlocked gnome-keyring.
Each test class is one group with a platform and a host of its own; name it on the command line
to run that group alone."""

import glob
import json
import os
import re
import secrets
import sqlite3
import ssl
import sys
import time
import unittest
import urllib.error
import urllib.request

import dbus

from desktop_session import run_suite, wait_until
from platform_process import LocalPlatform, platform_options
from tray_watcher import StatusNotifierWatcher
from webdriver_client import HostSession

OPTIONS = None
APP = "meridel://localhost"
VAULT_SERVICE = "com.ostrel.meridel"
SESSION_KEY = "meridel.portal.session"
CART_KEY = "meridel.portal.cart"
OIDC_PREFIX = "meridel.portal.oidc."
SESSION_COOKIE = "meridel_session"
CODE_FORM = r"ZRV-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{4}"
# The host's first window takes a minute and more on a busy two-core machine.
HOST_START_SECONDS = 180
# Seeding the portfolio hashes a password per organisation: tens of seconds under load.
SEED_SECONDS = 150
# What a person waits for once the window is up: a page, a list, an answer of the platform.
PAGE_SECONDS = 45

# A page rendered at build time shows its markup before the portal's code takes it over, and a
# click or a key landing before then is lost: the finders below answer only elements that React
# already owns.
OWNED = "const owned = (e) => Object.keys(e).some((key) => key.startsWith('__reactProps$'));"
# An element found by its accessible name as a person reads it (the aria-label, else the text),
# or by the start of that name.
FIND_BY_NAME = OWNED + """
    const [selector, name, prefix] = arguments;
    const named = (element) => (element.getAttribute('aria-label') ??
        element.textContent.replace(/\\s+/g, ' ').trim());
    const fits = (text) => (prefix ? text.startsWith(name) : text === name);
    return [...document.querySelectorAll(selector)].find((element) => fits(named(element)) &&
        element.getClientRects().length > 0 && owned(element)) ?? null;"""
# The control a <label> with exactly this text names.
FIND_BY_LABEL = OWNED + """
    const label = [...document.querySelectorAll('label')]
        .find((element) => element.textContent.trim() === arguments[0]);
    return label && label.control && owned(label.control) ? label.control : null;"""
# The first element that a CSS selector finds.
FIND_BY_SELECTOR = OWNED + """
    const element = document.querySelector(arguments[0]);
    return element && owned(element) ? element : null;"""


class SeededPlatform(LocalPlatform):
    """The local platform with a fresh database, the demonstration portfolio and an operator
    password of this run."""

    ACCOUNT_LINE = re.compile(
        r"demo organisation: (.+), (\S+@\S+), password \(shown once\): (\S+)$")

    def __init__(self):
        super().__init__(OPTIONS)
        self.operator_password = f"Op!{secrets.token_urlsafe(12)}"
        password_file = self.path("operator-password")
        with open(os.open(password_file, os.O_WRONLY | os.O_CREAT, 0o600), "w") as file:
            file.write(self.operator_password + "\n")
        self.start("--operator-password-file", password_file, "--seed", logged=True)

    def customers(self):
        """Every demonstration organisation the seed printed: (name, address, password). The
        platform names its address once the seed is done and everything is printed."""
        deadline = time.monotonic() + SEED_SECONDS
        while True:
            lines = self.log_lines()
            if any(line.startswith("Meridel platform: ") for line in lines):
                return [match.groups() for match in map(self.ACCOUNT_LINE.match, lines) if match]
            if self.process.poll() is not None:
                raise RuntimeError(f"the platform ended with status {self.process.returncode}")
            if time.monotonic() > deadline:
                raise RuntimeError("the platform printed no demonstration account")
            time.sleep(0.2)


def start_host():
    return HostSession(OPTIONS.host, start_timeout=HOST_START_SECONDS)


class PortalPage:
    """The host's window seen as a person sees the portal in it."""

    def __init__(self, host):
        self.host = host

    def open(self, path):
        self.host.navigate(APP + path)
        self.host.wait_for("return document.querySelector('#root')?.children.length > 0",
                           timeout=PAGE_SECONDS)

    def named(self, selector, name, prefix=False):
        return self.host.wait_for(FIND_BY_NAME, timeout=PAGE_SECONDS,
                                  args=(selector, name, prefix))

    def labelled(self, label):
        return self.host.wait_for(FIND_BY_LABEL, timeout=PAGE_SECONDS, args=(label,))

    def selected(self, selector):
        return self.host.wait_for(FIND_BY_SELECTOR, timeout=PAGE_SECONDS, args=(selector,))

    def click(self, selector, name):
        self.host.click(self.named(selector, name))

    def wait_for_heading(self, text):
        return self.named("h1, h2", text)

    def shows_text(self, text):
        return self.host.wait_for("return document.body.innerText.includes(arguments[0])",
                                  timeout=PAGE_SECONDS, args=(text,))

    def storage(self, key):
        return self.host.run("return localStorage.getItem(arguments[0])", key)

    def sign_in_with_single_sign_on(self, origin, email, password):
        """Signs in at the platform's provider from "/login"; answers the stored session."""
        self.open("/login")
        self.click("button", "🔐 Sign in with ZeruZO")
        self.host.wait_for("return location.href.startsWith(arguments[0])",
                           timeout=PAGE_SECONDS, args=(f"{origin}/daravev/authorize?",))
        self.host.type_into(self.host.wait_for("return document.getElementById('email')"), email)
        self.host.type_into(self.host.wait_for("return document.getElementById('password')"),
                            password)
        self.host.click(self.host.wait_for("return document.querySelector('button.primary')"))
        return json.loads(self.host.wait_for(
            "return location.protocol === 'meridel:' && location.pathname !== '/auth/callback'"
            " && localStorage.getItem(arguments[0])", timeout=PAGE_SECONDS, args=(SESSION_KEY,)))


class PortfolioInHost:
    """A test group's own seeded platform and host window on it, for the group's tests to share."""

    @classmethod
    def setUpClass(cls):
        cls.platform = SeededPlatform()
        cls.addClassCleanup(cls.platform.stop)
        cls.host = start_host()
        cls.addClassCleanup(cls.host.close)
        cls.page = PortalPage(cls.host)


class CustomerInHost(PortfolioInHost, unittest.TestCase):
    """A customer of the seeded portfolio, signed in with single sign-on: orders and the
    dashboard."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.org, cls.email, password = cls.platform.customers()[0]
        cls.session = cls.page.sign_in_with_single_sign_on(cls.platform.origin, cls.email,
                                                           password)

    def test_card_order_confirms_with_a_payment_reference_and_a_code_per_line(self):
        lines = [{"productId": "zorvhealth", "planId": "team", "seats": 25},
                 {"productId": "bundle.crm", "planId": "team", "seats": 2}]
        self.host.run("localStorage.setItem(arguments[0], arguments[1])", CART_KEY,
                      json.dumps({"state": {"items": lines}, "version": 0}))
        self.page.open("/checkout")
        self.page.wait_for_heading("Checkout")
        # A single sign-on session knows no organisation: the page completes it from the
        # billing profile, a read that needs the session cookie across origins.
        company = self.page.labelled("Company / legal name")
        self.host.wait_for("return arguments[0].value === arguments[1]", timeout=PAGE_SECONDS,
                           args=(company, self.org))
        self.page.click("button", "Visa · Credit · 4242 4242")
        self.page.shows_text("✓ Looks good · Visa credit")

        pay = self.page.named("button", "Confirm & pay", prefix=True)
        # The round trip as the page lives it: from the click on the pay button to the frame
        # that first shows the confirmation.
        self.host.run("""
            const timing = window.__orderTiming = {};
            arguments[0].addEventListener('click', () => { timing.clicked = performance.now(); },
                                          {capture: true, once: true});
            new MutationObserver((changes, observer) => {
              const shown = [...document.querySelectorAll('h1')]
                  .some((h) => h.textContent === 'Your subscription is active.');
              if (!shown) return;
              observer.disconnect();
              timing.inserted = performance.now();
              requestAnimationFrame(() => { timing.shown = performance.now(); });
            }).observe(document.body, {childList: true, subtree: true});""", pay)
        self.host.click(pay)
        self.page.wait_for_heading("Your subscription is active.")
        timing = self.host.wait_for("return window.__orderTiming.shown && window.__orderTiming",
                                    timeout=PAGE_SECONDS)
        print(f"checkout round trip in the host: {timing['shown'] - timing['clicked']:.0f} ms "
              "from the pay button's click to the confirmation's first frame (in the document "
              f"after {timing['inserted'] - timing['clicked']:.0f} ms)", file=sys.stderr)

        self.assertEqual(self.host.url(), f"{APP}/order/success")
        payment = self.host.run(
            "return document.querySelector('section[aria-label=Payment]').textContent")
        self.assertIn("Succeeded", payment)
        self.assertRegex(self.host.run(
            "return document.querySelector('.order-reference').textContent"), r"^PAY-\w{12}$")
        codes = self.host.run(
            "return [...document.querySelectorAll('.order-code')].map((c) => c.textContent)")
        self.assertEqual(len(codes), len(lines))
        for code in codes:
            self.assertRegex(code, f"^{CODE_FORM}$")
        self.assertEqual(len(set(codes)), len(codes))
        self.assertEqual(json.loads(self.page.storage(CART_KEY))["state"]["items"], [])

        # "Copy code" puts the code on the desktop's clipboard: pasted with the keyboard into a
        # field of the page, the code comes back.
        self.page.click("button", f"Copy code {codes[0]}")
        field = self.host.run("""
            const field = document.createElement('textarea');
            field.setAttribute('aria-label', 'Pasted code');
            document.body.append(field);
            return field;""")
        self.host.type_into(field, "\ue009v\ue000")
        self.assertEqual(self.host.wait_for("return arguments[0].value", args=(field,)),
                         codes[0])

    def test_dashboard_opens_and_the_two_factor_setup_shows_its_qr_image(self):
        self.page.open("/dashboard")
        first_name = self.host.run("return JSON.parse(localStorage.getItem(arguments[0]))"
                                   ".displayName.split(' ')[0]", SESSION_KEY)
        self.page.wait_for_heading(f"{first_name}’s workspace")
        # The overview lists the organisation's subscriptions, read from the platform.
        self.host.wait_for("return document.querySelectorAll('.dash-recent-row').length > 0",
                           timeout=PAGE_SECONDS)

        self.page.click("nav[aria-label=Dashboard] a", "Security")
        self.page.wait_for_heading("Security")
        self.page.shows_text("Not yet set up — strongly recommended for admins")
        self.page.click("button", "Configure")
        qr = self.host.wait_for(
            "return document.querySelector('[role=dialog] img[alt=\"Scan with authenticator app\"]')",
            timeout=PAGE_SECONDS)
        loaded = self.host.wait_for(
            "return arguments[0].complete && arguments[0].naturalWidth > 0 &&"
            " [arguments[0].src.slice(0, 22), arguments[0].naturalWidth]",
            timeout=PAGE_SECONDS, args=(qr,))
        self.assertEqual(loaded[0], "data:image/png;base64,")
        self.assertGreater(loaded[1], 20)


class ConsoleInHost(PortfolioInHost, unittest.TestCase):
    """The operator's console over the seeded portfolio."""

    def test_operator_signs_in_and_the_overview_shows_the_portfolio(self):
        organisations = len(self.platform.customers())
        self.page.open("/admin")
        # No admin session yet: the console sends the operator to its sign-in page.
        self.host.wait_for("return location.pathname === '/admin/login'", timeout=PAGE_SECONDS)
        self.assertEqual(self.host.run("return arguments[0].value",
                                       self.page.labelled("Admin email")),
                         "operator@ostrel.example")
        self.host.type_into(self.page.selected("[data-testid=admin-password]"),
                            self.platform.operator_password)
        started = time.monotonic()
        self.page.click("button", "Sign in as admin")
        self.page.wait_for_heading("Where the business stands right now")
        self.assertEqual(self.host.url(), f"{APP}/admin")
        # The live aggregates come from the admin listings, read with the admin token.
        customers = self.host.wait_for("""
            const figure = [...document.querySelectorAll('.console-aggregate')]
                .find((item) => item.querySelector('dt').textContent === 'Customers');
            const line = figure?.querySelector('dd').innerText ?? '';
            return /of [1-9]/.test(line) && line;""", timeout=PAGE_SECONDS)
        print(f"console overview with the seeded portfolio in the host: "
              f"{time.monotonic() - started:.1f} s from signing in", file=sys.stderr)
        self.assertRegex(customers, rf"^[1-9]\d*\s*of {organisations}$")


class SignOutInHost(PortfolioInHost, unittest.TestCase):
    """"Sign out" in the host leaves nothing behind that the platform still takes for a session,
    whatever the web view's cookie store kept."""

    def session_cookies(self):
        """Every platform session cookie in the host's cookie store on disk: (host, value)."""
        stores = glob.glob(os.path.join(os.environ["XDG_DATA_HOME"], "*", "cookies.sqlite"))
        self.assertEqual(len(stores), 1, f"one cookie store in the host's profile: {stores}")
        with sqlite3.connect(f"file:{stores[0]}?mode=ro", uri=True) as store:
            return store.execute("SELECT host, value FROM moz_cookies WHERE name = ?",
                                 (SESSION_COOKIE,)).fetchall()

    def profile_status(self, cookie, party_id):
        """The platform's answer to its profile endpoint for a request bearing `cookie`."""
        tls = ssl.create_default_context(
            cafile=os.path.join(self.platform.data, "tls", "cert.pem"))
        request = urllib.request.Request(
            f"{self.platform.origin}/api/zizovirured/api/v1/me?party_id={party_id}",
            headers={"Cookie": f"{SESSION_COOKIE}={cookie}"})
        try:
            with urllib.request.urlopen(request, context=tls, timeout=PAGE_SECONDS) as reply:
                return reply.status
        except urllib.error.HTTPError as error:
            return error.code

    def test_sign_out_leaves_no_session_cookie_the_platform_accepts(self):
        _, email, password = self.platform.customers()[0]
        session = self.page.sign_in_with_single_sign_on(self.platform.origin, email, password)
        signed_in = wait_until(self.session_cookies, "the session cookie in the host's store")
        # The store holds the live session: the platform takes its cookie before the sign-out.
        self.assertEqual([self.profile_status(value, session["partyId"])
                          for _, value in signed_in], [200] * len(signed_in))

        self.page.click("button", "Sign out")
        self.page.named("a", "Sign in")
        self.host.wait_for("return localStorage.getItem(arguments[0]) === null",
                           timeout=PAGE_SECONDS, args=(SESSION_KEY,))

        # Whatever is left in the store, and the copies taken while signed in, are refused.
        left = {value for _, value in self.session_cookies()}
        for value in left | {value for _, value in signed_in}:
            self.assertEqual(self.profile_status(value, session["partyId"]), 401)


def keyring_token(session):
    """What the desktop keyring holds for the session's tenant and party, looked up by the
    attributes alone as `secret-tool lookup service … account …` does; None when nothing."""
    import gi
    gi.require_version("Secret", "1")
    from gi.repository import Secret
    schema = Secret.Schema.new("org.freedesktop.Secret.Generic", Secret.SchemaFlags.DONT_MATCH_NAME,
                               {"service": Secret.SchemaAttributeType.STRING,
                                "account": Secret.SchemaAttributeType.STRING})
    return Secret.password_lookup_sync(
        schema, {"service": VAULT_SERVICE,
                 "account": f"{session['tenantId']}:{session['partyId']}"}, None)


class TrayWatcher(StatusNotifierWatcher):
    """The desktop's status-notifier watcher, so that the host shows its tray item and can be
    quit from its menu as a person quits it."""

    def quit_host(self):
        """Clicks "Quit Meridel" in the registered item's menu and waits until the host is gone."""
        registrations = wait_until(self.registrations, "the tray item to register")
        path = str(registrations[-1][0])
        bus_daemon = dbus.Interface(
            self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
            "org.freedesktop.DBus")
        for name in (n for n in bus_daemon.ListNames() if n.startswith(":")):
            item = dbus.Interface(self.bus.get_object(name, path, introspect=False),
                                  "org.freedesktop.DBus.Properties")
            try:
                if item.Get("org.kde.StatusNotifierItem", "Id", timeout=3) == "meridel-tray":
                    break
            except dbus.DBusException:
                continue
        else:
            raise AssertionError(f"no connection serves the tray item {path}")
        pid = int(bus_daemon.GetConnectionUnixProcessID(name))
        menu = dbus.Interface(
            self.bus.get_object(name, item.Get("org.kde.StatusNotifierItem", "Menu")),
            "com.canonical.dbusmenu")
        _, layout = menu.GetLayout(0, -1, ["label"])
        quit_id = next(int(child[0]) for child in layout[2]
                       if str(child[1].get("label", "")) == "Quit Meridel")
        self.mock.ClearCalls()
        menu.Event(quit_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
        wait_until(lambda: not process_running(pid), "the host to end", timeout=60)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def process_running(pid):
    """Whether `pid` still runs; an ended child its parent has not yet reaped counts as ended."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except FileNotFoundError:
        return False


class SignOnAcrossRestart(unittest.TestCase):
    """Single sign-on inside the host: the refresh token lives in the keyring, not in the
    profile's web storage, and brings the session back after the host is quit and started
    again."""

    @classmethod
    def setUpClass(cls):
        cls.platform = SeededPlatform()
        cls.addClassCleanup(cls.platform.stop)
        cls.tray = TrayWatcher()
        cls.addClassCleanup(cls.tray.stop)

    def start_host(self):
        self.host = start_host()
        self.addCleanup(self.host.close)
        return PortalPage(self.host)

    def storage_holding(self, text):
        """The keys of local storage whose value holds `text`."""
        return self.host.run("return Object.keys(localStorage).filter((key) =>"
                             " localStorage.getItem(key).includes(arguments[0]))", text)

    def stored_user(self):
        return self.host.run("""
            const key = Object.keys(localStorage).find((k) => k.startsWith(arguments[0]));
            return key ? [key, JSON.parse(localStorage.getItem(key))] : null;""",
                             OIDC_PREFIX + "user:")

    def test_the_session_comes_back_from_the_keyring_after_a_restart_and_sign_out_clears_it(self):
        page = self.start_host()
        _, email, password = self.platform.customers()[0]
        session = page.sign_in_with_single_sign_on(self.platform.origin, email, password)
        token = wait_until(lambda: keyring_token(session), "the refresh token in the keyring")
        key, user = wait_until(self.stored_user, "the signed-in user in local storage")
        self.assertNotIn("refresh_token", user)
        self.assertEqual(self.storage_holding("refresh_token"), [])
        self.assertEqual(self.storage_holding(token), [])

        # As after a quarter of an hour away: the access token is spent, so the next start must
        # renew it with the token from the keyring.
        user["expires_at"] = int(time.time()) - 60
        self.host.run("localStorage.setItem(arguments[0], arguments[1])", key, json.dumps(user))
        self.tray.quit_host()
        self.host.close()
        self.assertEqual(keyring_token(session), token)

        page = self.start_host()
        page.named("button", "Sign out")
        renewed = self.host.wait_for(
            "const user = JSON.parse(localStorage.getItem(arguments[0]));"
            " return user && user.expires_at > Date.now() / 1000 && user;",
            timeout=PAGE_SECONDS, args=(key,))
        self.assertNotEqual(renewed["access_token"], user["access_token"])
        # Nothing showed the provider's page: the window is still on its first document.
        self.assertTrue(self.host.url().startswith(APP))
        self.assertEqual(self.host.run("return history.length"), 1)
        self.assertEqual(json.loads(page.storage(SESSION_KEY)), session)
        # The provider rotated the refresh token; the new one went back to the keyring only.
        rotated = wait_until(lambda: (keyring_token(session) or token) != token and
                             keyring_token(session), "the rotated refresh token in the keyring")
        self.assertEqual(self.storage_holding("refresh_token"), [])
        self.assertEqual(self.storage_holding(rotated), [])
        # The platform's session cookie survived the restart too: its services know the party.
        profile = self.host.run_async(
            "const reply = await fetch(args[0], {credentials: 'include'});"
            " return [reply.status, (await reply.json()).party_id];",
            f"/api/zizovirured/api/v1/me?party_id={session['partyId']}")
        self.assertEqual(profile, {"ok": [200, session["partyId"]]})

        page.click("button", "Sign out")
        wait_until(lambda: keyring_token(session) is None, "the keyring entry to be cleared")
        self.assertIsNone(page.storage(SESSION_KEY))
        page.named("a", "Sign in")


if __name__ == "__main__":
    OPTIONS, unittest_arguments = platform_options().parse_known_args()
    run_suite(unittest_arguments)
