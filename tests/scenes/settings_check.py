#!/usr/bin/env python3
"""A scene that points the forecast and the routes at services of its own names them in settings of its own: the
user's settings never hold them, not even when the scene is killed, and the scene's own go when it ends, or at the
next scene when it was killed, whatever became of its process number. What a scene writes, such as its sample contacts, stays out of the user's data and
caches too.

Usage: settings_check.py DEMO
"""

import fcntl
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

LOOPBACK = "127.0.0.1"


def naming_loopback(folder):
    """The settings files under the folder that name a service on this computer."""
    return [path for path in pathlib.Path(folder).rglob("*.json") if LOOPBACK in path.read_text(errors="replace")]


def written(*folders):
    """The files under the folders."""
    return [path for folder in folders for path in pathlib.Path(folder).rglob("*") if not path.is_dir()]


def main(demo):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        names = ("config", "data", "cache", "runtime", "killed")
        config, data, cache, runtime, killed = (os.path.join(scratch, name) for name in names)
        for folder in (config, data, cache, runtime, killed):
            os.mkdir(folder, 0o700)
        environment = dict(os.environ, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, XDG_CACHE_HOME=cache,
                           XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen")

        # On a display of its own the scene runs until it is stopped; it is killed once its services are named.
        scene = subprocess.Popen([demo, "--scene", "weather"], env=dict(environment, TMPDIR=killed),
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        named = []
        while not named and time.monotonic() < deadline and scene.poll() is None:
            time.sleep(0.1)
            named = naming_loopback(killed) + naming_loopback(config)
        scene.send_signal(signal.SIGKILL)
        scene.wait(10)
        if not named:
            faults.append("the scene named no services anywhere")
        if leaked := naming_loopback(config):
            faults.append(f"the killed scene left its services in the user's settings: {leaked}")
        if leaked := written(config, data, cache):
            faults.append(f"the killed scene wrote into the user's folders: {leaked}")

        # A scene that still runs holds the lock in its folder, whatever process number its folder's name gives, as
        # one in another process namespace would; a scene that ended holds none, though another program now has its
        # number. A folder without its lock yet is still being made.
        held = os.path.join(killed, "dayloom-scene-999999999-held")
        ended = os.path.join(killed, f"dayloom-scene-{os.getpid()}-ended")
        starting = os.path.join(killed, f"dayloom-scene-{os.getpid()}-starting")
        for folder in (held, ended, starting):
            os.mkdir(folder, 0o700)
        for folder in (held, ended):
            pathlib.Path(folder, "owner.lock").touch(0o600)
        with open(os.path.join(held, "owner.lock"), "r+") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)

            # The next scene clears what the killed one left, and its own settings go when it ends.
            run = subprocess.run([demo, "--scene", "weather", "--texts"], env=dict(environment, TMPDIR=killed),
                                 capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            faults.append(f"the scene failed: {run.stderr.strip()}")
        if left := sorted(set(map(str, pathlib.Path(killed).iterdir())) - {held, starting}):
            faults.append(f"settings were left behind: {left}")
        if not os.path.isdir(held):
            faults.append("the settings of a scene that still runs were removed")
        if not os.path.isdir(starting):
            faults.append("the folder of a scene that is still setting up was removed")
        if leaked := naming_loopback(config):
            faults.append(f"the scene that ended left its services in the user's settings: {leaked}")
        if leaked := written(config, data, cache):
            faults.append(f"the scene that ended wrote into the user's folders: {leaked}")

    print("\n".join(faults) or "the user's settings stay as they were")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
