"""Start-up to first contentful paint, both programs driven the same way: the clock starts when
the WebDriver session (which launches the program) is requested; the end is the page's own
first-contentful-paint time (timeOrigin + startTime, wall clock)."""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_session import DesktopSession  # noqa: E402
from webdriver_client import HostSession  # noqa: E402

RUNS = 7
PAINT = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
         "return p ? performance.timeOrigin + p.startTime : null;")


def start_to_paint(binary, args):
    started = time.time() * 1000
    session = HostSession(binary, extra_args=args)
    try:
        painted = session.wait_for(PAINT)
    finally:
        session.close()
    return painted - started


def main():
    host, peer, dist = sys.argv[1:4]
    with DesktopSession():
        start_to_paint(host, [])  # warm the file cache for both
        start_to_paint(peer, [dist])
        host_ms = [start_to_paint(host, []) for _ in range(RUNS)]
        peer_ms = [start_to_paint(peer, [dist]) for _ in range(RUNS)]
    host_median, peer_median = statistics.median(host_ms), statistics.median(peer_ms)
    print(f"meridel-desktop start to first paint: median {host_median:.0f} ms over {RUNS} runs")
    print(f"minimal launcher (ui/dist from disk): median {peer_median:.0f} ms over {RUNS} runs")
    print(f"ratio host / launcher: {host_median / peer_median:.2f}")


if __name__ == "__main__":
    main()
