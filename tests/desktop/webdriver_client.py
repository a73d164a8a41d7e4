"""The plain WebDriver HTTP protocol against WebKitWebDriver, driving a custom WebKitGTK host."""

import json
import socket
import subprocess
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# The key under which WebDriver answers a reference to a page element.
ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf"


class WebDriverError(RuntimeError):
    pass


class HostSession:
    """A WebDriver session whose browser is `binary`, started with --automation."""

    def __init__(self, binary, start_timeout=60, extra_args=()):
        self.port = free_port()
        self.driver = subprocess.Popen(["WebKitWebDriver", f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        deadline = time.monotonic() + 20
        while True:
            try:
                self._request("GET", "/status")
                break
            except (OSError, WebDriverError):
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.1)
        capabilities = {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": binary, "args": [*extra_args, "--automation"]}}}}
        answer = self._request("POST", "/session", capabilities, timeout=start_timeout)
        self.session = answer["sessionId"]

    def _request(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as reply:
                return json.loads(reply.read() or b"{}").get("value", {})
        except urllib.error.HTTPError as error:
            raise WebDriverError(error.read().decode(errors="replace")) from None

    def command(self, method, path, body=None):
        return self._request(method, f"/session/{self.session}{path}", body)

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})

    def url(self):
        return self.command("GET", "/url")

    def title(self):
        return self.command("GET", "/title")

    def run(self, script, *args):
        return self.command("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, body, *args):
        """Runs `body` (an async function body) and answers {"ok": value} or {"error": text}."""
        script = ("const done = arguments[arguments.length - 1];"
                  f"(async (...args) => {{ {body} }})(...Array.from(arguments).slice(0, -1))"
                  ".then((ok) => done({ok: ok === undefined ? null : ok}),"
                  " (error) => done({error: typeof error === 'string' ? error : String(error)}));")
        return self.command("POST", "/execute/async", {"script": script, "args": list(args)})

    def wait_for(self, script, timeout=30, args=()):
        deadline = time.monotonic() + timeout
        while True:
            value = self.run(script, *args)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for: {script}")
            time.sleep(0.2)

    def click(self, element):
        """Clicks an element a script answered, as a person would: the driver scrolls it into view
        and sends real pointer events, so the page sees a user gesture."""
        self.command("POST", f"/element/{element[ELEMENT_KEY]}/click", {})

    def type_into(self, element, text):
        """Types `text` into an element a script answered, one real key event per character."""
        self.command("POST", f"/element/{element[ELEMENT_KEY]}/value", {"text": text})

    def close(self):
        try:
            self._request("DELETE", f"/session/{self.session}", timeout=20)
        except (OSError, WebDriverError):
            pass
        self.driver.terminate()
        self.driver.wait(timeout=10)
