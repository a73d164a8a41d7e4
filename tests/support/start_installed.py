"""Starts the installed Meridel the way the desktop menu does, from its desktop entry, inside a
private desktop (Xvfb, D-Bus, an unlocked keyring), waits for its main window and closes it.

Usage: dbus-run-session -- python3 start_installed.py DESKTOP-FILE PROGRAM"""

import os
import re
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop_session import DesktopSession, main_window, wait_until  # noqa: E402


def window_pid(window):
    text = subprocess.run(["xprop", "-id", window, "_NET_WM_PID"], capture_output=True,
                          text=True).stdout
    match = re.search(r"= (\d+)", text)
    return int(match.group(1)) if match else None


def main():
    desktop_file, program = sys.argv[1:3]
    with DesktopSession():
        subprocess.run(["gio", "launch", desktop_file], check=True, timeout=60)
        # A cold first start of the web view takes long on a busy two-core machine.
        window = wait_until(main_window, "the main window", timeout=120, interval=0.2)
        pid = wait_until(lambda: window_pid(window), "the window's process id", timeout=30,
                         interval=0.2)
        executable = os.readlink(f"/proc/{pid}/exe")
        if executable != program:
            raise SystemExit(f"the window belongs to {executable}, not {program}")
        print(f"{program} opened its window {window}")
        os.kill(pid, signal.SIGTERM)
        wait_until(lambda: not os.path.exists(f"/proc/{pid}"), "the program to end", timeout=30,
                   interval=0.2)


if __name__ == "__main__":
    try:
        main()
    except AssertionError as timed_out:
        # What timed out, without a traceback: the log shows it only when the start fails.
        raise SystemExit(str(timed_out)) from None
