"""Uses the controls of the gallery with the mouse and the keyboard, as a person would."""

import os
import struct
import subprocess
import sys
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


def nodes(root, role, name=None):
    found = []
    for child in root or []:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            found.append(child)
        found += nodes(child, role, name)
    return found


def has(node, state):
    return node.getState().contains(state)


def box(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"], check=True)


def click_node(node, fraction=0.5):
    extents = box(node)
    click(extents.x + extents.width * fraction, extents.y + extents.height / 2)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def accent_pixels(x, y, width, height):
    """How many pixels of the screen's rectangle are the accent's blue, read from a dump of the whole screen."""
    dump = subprocess.run(["xwd", "-root", "-silent"], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", dump[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = header[0], header[11], header[12], header[19]
    red_mask, green_mask, blue_mask = header[14:17]
    start = header_size + colours * 12
    step = bits_per_pixel // 8
    count = 0
    for row in range(y, y + height):
        for column in range(x, x + width):
            offset = start + row * bytes_per_line + column * step
            pixel = int.from_bytes(dump[offset:offset + step], "little" if header[7] == 0 else "big")
            red = (pixel & red_mask) / red_mask
            green = (pixel & green_mask) / green_mask
            blue = (pixel & blue_mask) / blue_mask
            count += blue > 0.7 and red < 0.4 and green < 0.6
    return count


def use(application):
    frame = application[0]

    busy = nodes(frame, pyatspi.ROLE_CHECK_BOX, "Busy")
    if check(len(busy) == 1, "the check boxes are there by name"):
        check(not has(busy[0], pyatspi.STATE_CHECKED), "a check box starts off")
        click_node(busy[0])
        check(wait_for(lambda: has(busy[0], pyatspi.STATE_CHECKED)), "a click turns it on")
        click_node(busy[0])
        check(wait_for(lambda: not has(busy[0], pyatspi.STATE_CHECKED)), "another turns it off again")
    private = nodes(frame, pyatspi.ROLE_CHECK_BOX, "Private")
    if private:
        click_node(private[0])
        time.sleep(0.5)
        check(not has(private[0], pyatspi.STATE_CHECKED), "a disabled check box ignores the click")

    segments = [node for node in nodes(frame, pyatspi.ROLE_PANEL) if 100 < box(node).width < 250]
    if check(len(segments) == 1, "the segmented control is there"):
        extents = box(segments[0])
        third = extents.width // 3
        middle = (extents.x + third, extents.y + 2, third, extents.height - 4)
        last = (extents.x + 2 * third, extents.y + 2, third, extents.height - 4)
        check(accent_pixels(*middle) > accent_pixels(*last), "the middle segment starts selected")
        click_node(segments[0], 0.85)
        check(wait_for(lambda: accent_pixels(*last) > accent_pixels(*middle)), "a click selects the last segment")

    rows = nodes(frame, pyatspi.ROLE_TABLE_ROW)
    if check(len(rows) == 3, "the table shows its three rows"):
        click_node(rows[2])
        check(wait_for(lambda: has(rows[2], pyatspi.STATE_SELECTED) and not has(rows[1], pyatspi.STATE_SELECTED)),
              "a click selects a row in place of the other")
        keys("Up")
        check(wait_for(lambda: has(rows[1], pyatspi.STATE_SELECTED)), "the up arrow selects the row above")

    tokens = [node.name for list_ in nodes(frame, pyatspi.ROLE_LIST) for node in list_]
    check(tokens == ["Ana Ruiz", "Bo Ek", "Chen Wei"], "the token field reads as its tokens")

    fields = [node for node in nodes(frame, pyatspi.ROLE_TEXT) if has(node, pyatspi.STATE_EDITABLE)]
    field = next((node for node in fields if node.queryText().getText(0, -1) == "Lunch at noon"), None)
    if check(field is not None, "the text field shows its text"):
        click_node(field)
        keys("End")
        subprocess.run(["xdotool", "type", "--delay", "20", " today"], check=True)
        check(wait_for(lambda: field.queryText().getText(0, -1) == "Lunch at noon today"), "what is typed is added")

    # The pop-up button shows its choice, and is as wide as the choice needs.
    pop_up = [node for node in nodes(frame, pyatspi.ROLE_PUSH_BUTTON) if box(node).height > 22]
    if check(len(pop_up) == 1, "the pop-up button is there"):
        width = box(pop_up[0]).width
        click_node(pop_up[0])
        time.sleep(0.5)
        keys("Down", "Return")
        check(wait_for(lambda: box(pop_up[0]).width > width), "a click opens its menu, and the keys choose a longer item")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "dayloom-demo"), None)


# The bus must be there before the application starts, or the application never joins it.
subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
demo = subprocess.Popen([sys.argv[1], "--scene", "controls", "--now", "2026-06-10T09:41", "--locale", "en_US"],
                        env=environment)
try:
    shown = wait_for(lambda: application() and application().childCount > 0, 30, lambda: demo.poll() is not None)
    if check(shown, "the controls scene appears"):
        use(application())
finally:
    demo.terminate()
    demo.wait(10)
print(f"{results['passed']} passed, {results['failed']} failed")
sys.exit(1 if results["failed"] else 0)
