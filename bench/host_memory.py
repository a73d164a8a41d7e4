"""PSS of the host's process tree (the program and the WebKit web and network processes it started)
at rest on the portal's home page, after 20 page loads and after 20 more in-page navigations, and
the same for the minimal WebKitGTK launcher on the same pages. Both are driven over WebDriver; each
figure is read from /proc/PID/smaps_rollup once the processes have settled, with each process's
share beside it. PSS splits a library's pages among every process on the machine that maps it, so
it moves when other WebKit programs start or end; the private figure (USS, the pages no other
process maps) does not, and is printed beside it. A page load's time is the median, over the 20 loads, of the document's own load
end (navigation timing), so the polling that waits for the page does not round it.

Usage: host_memory.py HOST LAUNCHER DIST (run under dbus-run-session)"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_session import DesktopSession  # noqa: E402
from process_tree import descendants, name, private_kib, pss_kib  # noqa: E402
from webdriver_client import HostSession  # noqa: E402

SETTLE_SECONDS = 10
START_SECONDS = 180
PAGE_SECONDS = 60
STEPS = 20
# The portal's own pages, visited in turn: each a document of its own when loaded, a route of the
# same document when navigated to in the page.
PAGES = ["/", "/products", "/pricing", "/security", "/download", "/login", "/signup", "/cart"]
DRAWN = "return location.pathname === arguments[0] && document.querySelector('#root')?.children.length > 0"
LOADED = "return performance.getEntriesByType('navigation')[0]?.loadEventEnd || 0"
# An in-page navigation as the portal's links make one: the router follows the history entry.
NAVIGATE = ("history.pushState(null, '', arguments[0]);"
            " window.dispatchEvent(new PopStateEvent('popstate'));")


def tree_kib(session):
    """PSS and private memory of the program WebKitWebDriver started and of everything it started
    in turn, in all, and each process's PSS."""
    tree = descendants(session.driver.pid)
    shares = [(name(pid), pss_kib(pid)) for pid in tree]
    return {"pss": sum(kib for _, kib in shares), "private": sum(private_kib(pid) for pid in tree),
            "shares": shares}


def settled(session):
    time.sleep(SETTLE_SECONDS)
    return tree_kib(session)


def measure(label, binary, args, origin):
    session = HostSession(binary, start_timeout=START_SECONDS, extra_args=args)
    try:
        session.navigate(origin + "/")
        session.wait_for(DRAWN, timeout=PAGE_SECONDS, args=("/",))
        rest = settled(session)
        load_ms = []
        for step in range(STEPS):
            page = PAGES[(step + 1) % len(PAGES)]
            session.navigate(origin + page)
            session.wait_for(DRAWN, timeout=PAGE_SECONDS, args=(page,))
            load_ms.append(session.wait_for(LOADED, timeout=PAGE_SECONDS))
        loads = settled(session)
        for step in range(STEPS):
            page = PAGES[(step + 1) % len(PAGES)]
            session.run(NAVIGATE, page)
            session.wait_for(DRAWN, timeout=PAGE_SECONDS, args=(page,))
        navigations = settled(session)
    finally:
        session.close()
    return label, (rest, loads, navigations), statistics.median(load_ms)


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def growth(kib, rest):
    return f"{mib(kib)} ({(kib - rest) * 100 / rest:+.0f} %)"


def main():
    host, launcher, dist = sys.argv[1:4]
    with DesktopSession():
        rows = [measure("meridel-desktop", host, [], "meridel://localhost"),
                measure("minimal launcher", launcher, [dist], "peer://localhost")]
    for measure_key, title in (("pss", "PSS"), ("private", "private (USS)")):
        print(f"| program, {title} | at rest on / | after {STEPS} page loads"
              f" | after {STEPS} in-page navigations | page load (median) |")
        print("| --- | --- | --- | --- | --- |")
        for label, (rest, loads, navigations), load_ms in rows:
            base = rest[measure_key]
            print(f"| {label} | {mib(base)} | {growth(loads[measure_key], base)}"
                  f" | {growth(navigations[measure_key], base)} | {load_ms:.0f} ms |")
        print()
    for label, stages, _ in rows:
        print(f"{label}'s tree (PSS):")
        for stage, figures in zip(("at rest", "after loads", "after navigations"), stages):
            print(f"  {stage}: " + ", ".join(f"{process} {mib(kib)}"
                                              for process, kib in figures["shares"]))


if __name__ == "__main__":
    main()
