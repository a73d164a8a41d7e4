"""Fails when the given program imports WebKit's automation switch: a program that never calls
webkit_web_context_set_automation_allowed cannot be driven by a WebDriver.
Usage: no_automation.py PROGRAM"""

import subprocess
import sys

symbols = subprocess.run(["nm", "--dynamic", "--undefined-only", sys.argv[1]],
                         capture_output=True, text=True, check=True).stdout
found = [line.split()[-1] for line in symbols.splitlines() if "automation" in line]
if found:
    print(f"{sys.argv[1]} can be driven remotely: it imports {', '.join(found)}")
    sys.exit(1)
print(f"{sys.argv[1]} imports no automation entry point")
