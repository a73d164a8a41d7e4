"""PSS of the host and of every process it started (the WebKit web and network processes),
read from /proc/PID/smaps_rollup once the home page is up and the processes have settled."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_session import DesktopSession  # noqa: E402
from process_tree import descendants, name, pss_kib  # noqa: E402

SETTLE_SECONDS = 10


def main():
    with DesktopSession():
        host = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(SETTLE_SECONDS)
            host_kib = pss_kib(host.pid)
            print(f"meridel-desktop (pid {host.pid}): {host_kib / 1024:.1f} MiB PSS")
            total = host_kib
            for child in descendants(host.pid):
                kib = pss_kib(child)
                total += kib
                print(f"  {name(child)} (pid {child}): {kib / 1024:.1f} MiB PSS")
            print(f"total at rest on the home page: {total / 1024:.1f} MiB PSS")
        finally:
            host.terminate()
            host.wait(timeout=10)


if __name__ == "__main__":
    main()
