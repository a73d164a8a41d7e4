"""The local platform a host test talks to: started on the port the test host build trusts, from a
copy of that build's data folder, and stopped with the test."""

import os
import shutil
import socket
import subprocess
import tempfile
import time

from desktop_session import host_options


def platform_options(*more):
    """The command line of a test that runs the host against the local platform; `more` names
    further options every such run must give."""
    parser = host_options("--platform", "--data", "--web-root", *more)
    parser.add_argument("--port", type=int, required=True)
    return parser


def wait_for_port(port, process, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise RuntimeError(f"the platform ended with status {process.returncode}")
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.1)
    raise RuntimeError(f"the platform did not listen on port {port}")


class LocalPlatform:
    """A platform of its own for one test group. Its data folder is a copy of the build's without
    the database, beside the certificate and keys the host build trusts, so every run starts from
    a fresh database (and a seed prints its passwords again). Further files the platform is to be
    started with go in the same temporary folder (`path`)."""

    def __init__(self, options):
        self.options = options
        self.origin = f"https://127.0.0.1:{options.port}"
        self.folder = tempfile.TemporaryDirectory()
        self.data = self.path("data")
        shutil.copytree(options.data, self.data, ignore=shutil.ignore_patterns("platform.sqlite3*"))
        self.process = None
        self.log = None

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def start(self, *arguments, logged=False):
        """Serves with `arguments` added and waits until the port answers. With `logged`, what the
        platform prints is kept in `log` (a file) for the test to read."""
        if logged:
            self.log = tempfile.TemporaryFile()
        output = self.log if logged else subprocess.DEVNULL
        self.process = subprocess.Popen(
            [self.options.platform, "serve", "--host", "127.0.0.1", "--port",
             str(self.options.port), "--data", self.data, "--web-root", self.options.web_root,
             *arguments],
            stdout=output, stderr=subprocess.STDOUT if logged else subprocess.DEVNULL)
        try:
            wait_for_port(self.options.port, self.process)
        except Exception:
            self.stop()
            raise

    def log_lines(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace").splitlines()

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait(timeout=10)
        if self.log is not None:
            self.log.close()
        self.folder.cleanup()
