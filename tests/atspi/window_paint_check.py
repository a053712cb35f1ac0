"""Looks at the screen itself, under a window manager, to see that windows which open over another window of the
program paint, and let that window show where they leave it uncovered: the certificate panel over the calendar window,
a pop-up button's menu over its window, and a date field's calendar, which leaves the row beside the field showing;
and that a window opens and paints where Qt scales it to two pixels a point."""

import os
import shutil
import subprocess
import sys

import pyatspi

from reader import application, check, click, descendants, extents, results, screen, showing, wait_for


def open_scene(scene, **settings):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **settings)
    demo = subprocess.Popen([sys.argv[1], "--scene", scene, "--now", "2026-06-10T09:41", "--locale", "en_US",
                             "--time-zone", "Europe/Berlin"], env=environment)
    found = wait_for(lambda: application() and application().childCount > 0, 30, lambda: demo.poll() is not None)
    return demo, found


def close(demo):
    demo.terminate()
    demo.wait(10)


class Box:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height


def native_windows(pid):
    """Where the program's windows that show lie on the screen, menus too, which assistive technology does not list."""
    answer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    boxes = []
    for window in answer.stdout.split():
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True)
        values = dict(line.split("=", 1) for line in geometry.stdout.split())
        boxes.append(Box(*(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))))
    return boxes


def inner_corner(box):
    """A pixel a little inside the bottom-left corner, where windows and menus paint only their background."""
    return box.x + 6, box.y + box.height - 6


def paints_like(box, reference):
    """Whether the screen shows the colour of the reference pixel inside the box; it may take a moment to come."""
    def same():
        pixel = screen()
        return max(abs(a - b) for a, b in zip(pixel(*inner_corner(box)), pixel(*reference))) < 0.05
    return wait_for(same, 5)


def certificate_panel():
    demo, found = open_scene("certificate")
    try:
        if not check(found, "the certificate scene appears"):
            return
        app = application()
        panel = wait_for(lambda: next((frame for frame in app if frame.name == "Verify Certificate"
                                       and showing(frame)), None))
        calendar = next((frame for frame in app if frame.name == "Dayloom"), None)
        if not check(panel is not None and calendar is not None, "the panel opens over the calendar window"):
            return
        inside, outside = extents(panel), extents(calendar)
        check(outside.x < inside.x and inside.x + inside.width < outside.x + outside.width
              and outside.y < inside.y and inside.y + inside.height < outside.y + outside.height,
              "it lies wholly inside the calendar window")
        bright = screen()(*inner_corner(outside))
        check(sum(bright) > 2, "the calendar window paints its light background")
        check(paints_like(inside, inner_corner(outside)), "the panel paints the same background, not black")
    finally:
        close(demo)


def popup_menu():
    demo, found = open_scene("controls")
    try:
        if not check(found, "the controls scene appears"):
            return
        frame = application()[0]
        button = next((node for node in descendants(frame, pyatspi.ROLE_PUSH_BUTTON) if node.name == "Home"), None)
        if not check(button is not None, "the pop-up button is there"):
            return
        window = extents(frame)
        click(button)
        menu = wait_for(lambda: next((box for box in native_windows(demo.pid) if (box.x, box.y) != (window.x, window.y)),
                                     None))
        if not check(menu is not None, "a click opens its menu"):
            return
        check(window.x < menu.x and menu.x + menu.width < window.x + window.width, "the menu lies over its window")
        pixel = wait_for(lambda: (colour := screen()(*inner_corner(menu))) and sum(colour) > 2 and colour, 5)
        check(pixel, "the menu paints its light background, not black")
    finally:
        close(demo)


def date_panel():
    demo, found = open_scene("time-zone-picker")
    try:
        if not check(found, "the time zone scene appears"):
            return
        frame = application()[0]
        window = extents(frame)
        # The start's date and time fields, left to right.
        fields = sorted((node for node in descendants(frame, pyatspi.ROLE_TEXT) if node.name == "starts"),
                        key=lambda node: extents(node).x)
        if not check(len(fields) == 2, "its start date and time fields are there"):
            return
        click(fields[0])
        panel = wait_for(lambda: next((box for box in native_windows(demo.pid) if (box.x, box.y) != (window.x, window.y)),
                                      None))
        if not check(panel is not None, "a click opens the calendar below the field"):
            return
        # The calendar covers the field's own width at its top; beside that the row it opened from shows.
        beside = (panel.x + panel.width - 4, panel.y + 4)
        row = wait_for(lambda: (colour := screen()(*beside)) and sum(colour) > 2 and colour, 5)
        check(row, "the row beside the field shows through, not black")
    finally:
        close(demo)


def scaled_window():
    """A screen of two pixels to a point, where Qt scales what the program draws: its windows open and paint."""
    demo, found = open_scene("reminder", QT_SCALE_FACTOR="2")
    try:
        if not check(found and demo.poll() is None, "the reminder scene opens at two pixels to a point"):
            return
        # The desktop's own geometry, in the screen's pixels rather than in points; its middle lies on the window
        # whatever the frame the window manager adds.
        window = wait_for(lambda: next(iter(native_windows(demo.pid)), None))
        middle = window and (window.x + window.width // 2, window.y + window.height // 2)
        check(middle and wait_for(lambda: sum(screen()(*middle)) > 2, 5), "and paints its light background")
    finally:
        if demo.poll() is None:
            close(demo)


def main():
    manager = None
    if shutil.which("openbox"):
        manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The bus must be there before the application starts, or the application never joins it.
    subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                    "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
    try:
        certificate_panel()
        popup_menu()
        date_panel()
        scaled_window()
    finally:
        if manager:
            manager.terminate()
            manager.wait(10)
    print(f"{results['passed']} passed, {results['failed']} failed")
    sys.exit(1 if results["failed"] else 0)


main()
