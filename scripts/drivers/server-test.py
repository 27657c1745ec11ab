#!/usr/bin/env python3
"""server-test.py --tests PROGRAM [--filter PATTERN]

Runs the board's tests against a real PostgreSQL as well as SQLite: starts a
scratch server (Debian's postgresql: initdb and pg_ctl) as the user nobody, in a
folder of its own, listening only on a unix socket there (a free port number
names it), runs the test program with SKYPUTT_TEST_PG set to it, and stops the
server and removes the folder afterwards, also when a test fails or the run is
interrupted. Exits with the test program's code.
"""
import argparse
import glob
import os
import pwd
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

USER = "nobody"


def postgres_bin():
    found = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
    if not found:
        sys.exit("server-test.py: no PostgreSQL (scripts/entry/setup.sh installs postgresql)")
    return os.path.dirname(found[-1])


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def as_user(command, **kw):
    """Runs a command as USER when we are root (PostgreSQL refuses to run as root)."""
    if os.geteuid() == 0:
        command = ["setpriv", "--reuid", USER, "--regid", "nogroup", "--clear-groups", "--"] + command
    return subprocess.run(command, check=True, stdin=subprocess.DEVNULL, timeout=120, **kw)


def main():
    # A stop asked for (ctest's time-out, Ctrl+C) still runs the clean-up below.
    for stop in (signal.SIGTERM, signal.SIGINT):
        signal.signal(stop, lambda number, _frame: sys.exit(128 + number))
    parser = argparse.ArgumentParser()
    parser.add_argument("--tests", required=True)
    parser.add_argument("--filter", default="*Board*:*Verifier*:*SubmitRequest*")
    args = parser.parse_args()
    bindir = postgres_bin()
    # /tmp, not $TMPDIR: the server runs as nobody, who must reach its folder.
    scratch = tempfile.mkdtemp(prefix="skyputt-pg-", dir="/tmp")
    data = os.path.join(scratch, "data")
    log = os.path.join(scratch, "server.log")
    started = False
    try:
        if os.geteuid() == 0:
            user = pwd.getpwnam(USER)
            os.chown(scratch, user.pw_uid, user.pw_gid)
        as_user([os.path.join(bindir, "initdb"), "-D", data, "-A", "trust", "-U", "board", "--no-sync",
                 "-E", "UTF8"], stdout=subprocess.DEVNULL)
        port = free_port()
        options = f"-k {scratch} -p {port} -c listen_addresses='' -F"
        as_user([os.path.join(bindir, "pg_ctl"), "-D", data, "-l", log, "-o", options, "-w", "-t", "60", "start"],
                stdout=subprocess.DEVNULL)
        started = True
        env = dict(os.environ, SKYPUTT_TEST_PG=f"host={scratch} port={port} user=board dbname=postgres")
        result = subprocess.run([args.tests, f"--gtest_filter={args.filter}"], env=env, timeout=600)
        return result.returncode
    finally:
        if started:
            try:
                as_user([os.path.join(bindir, "pg_ctl"), "-D", data, "-m", "immediate", "-w", "stop"],
                        stdout=subprocess.DEVNULL)
            except subprocess.SubprocessError as fault:
                print(f"server-test.py: stopping PostgreSQL failed: {fault}", file=sys.stderr)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
