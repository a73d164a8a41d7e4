"""Runs a command inside a private desktop: Xvfb plus an unlocked gnome-keyring in the D-Bus
session of the caller. Usage: dbus-run-session -- python3 in_desktop.py COMMAND [ARG...]"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from desktop_session import DesktopSession  # noqa: E402

with DesktopSession():
    status = subprocess.call(sys.argv[1:])
sys.exit(status)
