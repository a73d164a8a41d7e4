"""The portal's home page in meridel-desktop against the minimal launcher showing a static copy of
the same page: first paint measured from process start, and the PSS of each program's process tree
at rest. Both programs are started the same way in each figure.
   host_first_paint.py HOST LAUNCHER STATIC_DIR"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_session import DesktopSession  # noqa: E402
from process_tree import descendants, name, pss_kib  # noqa: E402
from webdriver_client import HostSession  # noqa: E402

RUNS = 7
SETTLE_SECONDS = 10
MAX_SETTLE_SECONDS = 180
PAINT = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
         "return p ? performance.timeOrigin + p.startTime : null;")


def started_ms(pid):
    """Wall-clock start of a process (10 ms steps): its start after boot, put on the wall clock."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    since_boot = int(fields[19]) / os.sysconf("SC_CLK_TCK")
    boot = time.time() - time.clock_gettime(time.CLOCK_BOOTTIME)
    return (boot + since_boot) * 1000


def start_to_paint(binary, args):
    """WebDriver starts the program and reads the page's first paint; the clock starts when the
    program's process did, not when the session was asked for."""
    session = HostSession(binary, extra_args=args)
    try:
        painted = session.wait_for(PAINT)
        program = next(pid for pid in descendants(session.driver.pid)
                       if os.path.realpath(f"/proc/{pid}/exe") == os.path.realpath(binary))
        return painted - started_ms(program)
    finally:
        session.close()


def cpu_ticks(pid):
    """CPU time of every thread of a process so far, and whether one of them is running now."""
    ticks, running = 0, False
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return ticks, running
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except FileNotFoundError:
            continue
        running = running or fields[0] == "R"
        ticks += int(fields[11]) + int(fields[12])
    return ticks, running


def wait_for_rest(root):
    """Until the program and its helpers have been idle for two seconds: on a busy machine a page
    may take far longer than the settling time to load, and it is not at rest while it does."""
    started = time.monotonic()
    quiet_since, last = None, None
    while time.monotonic() - started < MAX_SETTLE_SECONDS:
        samples = [cpu_ticks(pid) for pid in [root, *descendants(root)]]
        total = sum(ticks for ticks, _ in samples)
        busy = any(running for _, running in samples) or (last is not None and total - last > 2)
        last = total
        quiet_since = None if busy else (quiet_since or time.monotonic())
        if (quiet_since and time.monotonic() - quiet_since >= 2
                and time.monotonic() - started >= SETTLE_SECONDS):
            return
        time.sleep(0.5)
    raise RuntimeError(f"{name(root)} did not come to rest within {MAX_SETTLE_SECONDS} s")


def resting_pss(command):
    """PSS of the program and every process it started, once it has rested on its page."""
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_rest(program.pid)
        parts = [(name(pid), pss_kib(pid)) for pid in [program.pid, *descendants(program.pid)]]
    finally:
        program.terminate()
        program.wait(timeout=10)
    return parts


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def main():
    host, launcher, static_dir = sys.argv[1:4]
    with DesktopSession():
        start_to_paint(host, [])  # warms the file cache for both
        start_to_paint(launcher, [static_dir])
        host_ms, launcher_ms = [], []
        for _ in range(RUNS):  # alternated, so that a busy spell weighs on both alike
            host_ms.append(start_to_paint(host, []))
            launcher_ms.append(start_to_paint(launcher, [static_dir]))
        host_pss = resting_pss([host])
        launcher_pss = resting_pss([launcher, static_dir])

    host_median, launcher_median = statistics.median(host_ms), statistics.median(launcher_ms)
    print(f'\nDesktop, process start to first paint of "/" (median of {RUNS} runs)')
    print(f"meridel-desktop:                      {host_median:6.0f} ms  (runs: "
          f"{', '.join(f'{ms:.0f}' for ms in host_ms)})")
    print(f"minimal launcher, static copy of \"/\": {launcher_median:6.0f} ms  (runs: "
          f"{', '.join(f'{ms:.0f}' for ms in launcher_ms)})")
    print(f"ratio host / launcher: {host_median / launcher_median:.2f}")

    print(f'\nDesktop, PSS at rest on "/" (idle for 2 s, at least {SETTLE_SECONDS} s after start)')
    print(f"{'process':<24}{'meridel-desktop':>18}{'launcher':>14}")
    # The programs themselves side by side, then their WebKit processes by name.
    by_name = lambda parts: {label: sum(k for n, k in parts[1:] if n == label) for label, _ in parts[1:]}
    host_children, launcher_children = by_name(host_pss), by_name(launcher_pss)
    print(f"{'the program':<24}{mib(host_pss[0][1]):>18}{mib(launcher_pss[0][1]):>14}")
    for label in dict.fromkeys([*host_children, *launcher_children]):
        print(f"{label:<24}{mib(host_children.get(label, 0)):>18}"
              f"{mib(launcher_children.get(label, 0)):>14}")
    host_total = sum(kib for _, kib in host_pss)
    launcher_total = sum(kib for _, kib in launcher_pss)
    print(f"{'total':<24}{mib(host_total):>18}{mib(launcher_total):>14}")
    print(f"the page's own cost (difference): {mib(host_total - launcher_total)}")


if __name__ == "__main__":
    main()
