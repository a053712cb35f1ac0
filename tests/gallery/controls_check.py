"""Uses the controls of the gallery with the mouse and the keyboard, as a person would."""

import os
import struct
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
from reader import check, descendants, extents, run, wait_for  # noqa: E402


def nodes(root, role, name=None):
    return [node for node in descendants(root, role) if name is None or node.name == name]


def has(node, state):
    return node.getState().contains(state)


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)), "click", "1"], check=True)


def click_node(node, fraction=0.5):
    area = extents(node)
    click(area.x + area.width * fraction, area.y + area.height / 2)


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

    segments = [node for node in nodes(frame, pyatspi.ROLE_PANEL) if 100 < extents(node).width < 250]
    if check(len(segments) == 1, "the segmented control is there"):
        area = extents(segments[0])
        third = area.width // 3
        middle = (area.x + third, area.y + 2, third, area.height - 4)
        last = (area.x + 2 * third, area.y + 2, third, area.height - 4)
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
    pop_up = [node for node in nodes(frame, pyatspi.ROLE_PUSH_BUTTON) if extents(node).height > 22]
    if check(len(pop_up) == 1, "the pop-up button is there"):
        width = extents(pop_up[0]).width
        click_node(pop_up[0])
        time.sleep(0.5)
        keys("Down", "Return")
        check(wait_for(lambda: extents(pop_up[0]).width > width), "a click opens its menu, and the keys choose a longer item")


run("controls", use)
