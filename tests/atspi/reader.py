"""What the checks share: the demo under test, seen as a screen reader sees it."""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

import pyatspi

results = {"passed": 0, "failed": 0}


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    results["passed" if condition else "failed"] += 1
    return condition


def wait_for(find, seconds=10, hopeless=lambda: False):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not hopeless():
        try:
            found = find()
            if found:
                return found
        except Exception:  # The tree may change while it is walked.
            pass
        time.sleep(0.2)
    return None


def descendants(node, role):
    found = []
    for child in node or []:
        if child is not None:
            found += [child] if child.getRole() == role else []
            found += descendants(child, role)
    return found


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "dayloom-demo"), None)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(node):
    box = extents(node)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING) and extents(node).width > 0


def screen():
    """The colour of a pixel of the whole screen as it is now, as red, green and blue from 0 to 1."""
    dump = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", dump[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = header[0], header[11], header[12], header[19]
    masks = header[14:17]
    start = header_size + colours * 12
    step = bits_per_pixel // 8
    order = "little" if header[7] == 0 else "big"

    def pixel(x, y):
        offset = start + y * bytes_per_line + x * step
        value = int.from_bytes(dump[offset:offset + step], order)
        return tuple((value & mask) / mask for mask in masks)

    return pixel


def start_accessibility_bus():
    # The bus must be there before the application starts, or the application never joins it.
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)


def report():
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] else 0)


def session(body):
    """Runs the body on a scratch folder, under a window manager where there is one, as a person's desktop has it;
    then reports."""
    scratch = tempfile.mkdtemp()
    manager = None
    try:
        if shutil.which("openbox"):
            manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        start_accessibility_bus()
        body(scratch)
    finally:
        if manager:
            manager.terminate()
            manager.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)
    report()


class Program:
    """The calendar window's program on one store, and its windows as a screen reader finds them."""

    NOW = "2026-06-10T09:41"

    def __init__(self, store, *arguments):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([sys.argv[1], "--store", store, "--now", self.NOW, "--locale", "en_US",
                                         "--time-zone", "Europe/Berlin", *arguments], env=environment)
        self.application = wait_for(self._find_application, 30)

    def _find_application(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                if any(frame.name == "Dayloom" for frame in application):
                    return application
        return None

    def window(self):
        return next(frame for frame in self.application if frame.name == "Dayloom")

    def whats_new(self):
        """The Continue button of the page that covers the calendar at the first start; None once it has gone."""
        return next((node for node in descendants(self.window(), pyatspi.ROLE_PUSH_BUTTON)
                     if node.name == "Continue" and showing(node)), None)

    def continue_past_whats_new(self):
        """Answers whether What's New showed, once Return on it has brought the calendar back."""
        if not wait_for(lambda: self.whats_new() or any(node.name == "New Event"
                                                        for node in descendants(self.window(),
                                                                                pyatspi.ROLE_PUSH_BUTTON))):
            return False
        if self.whats_new() is None:
            return False
        xdotool("key", "Return")
        return bool(wait_for(lambda: self.whats_new() is None))

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(10)


def run(scene, read):
    """Shows the scene in the demo named on the command line, reads it, and reports."""
    start_accessibility_bus()
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    demo = subprocess.Popen([sys.argv[1], "--scene", scene, "--now", "2026-06-10T09:41", "--locale", "en_US",
                             "--time-zone", "Europe/Berlin"], env=environment)
    try:
        shown = wait_for(lambda: application() and application().childCount > 0, 30, lambda: demo.poll() is not None)
        if check(shown, f"the {scene} scene appears"):
            read(application())
    finally:
        demo.terminate()
        demo.wait(10)
    report()
