"""Uses the calendar window as a person would, with the mouse and the keys under a window manager, and follows each
step as a screen reader does: an event is made, kept over a restart, and its draft outlives a killed program."""

import datetime
import json
import os
import shutil
import sqlite3
import subprocess
import time
import zoneinfo

import pyatspi

from reader import Program, check, click, descendants, extents, screen, session, showing, text_of, xdotool
from reader import wait_for as until

TITLE = "Harbour walk"
NOTES = "Bring the good camera."
BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


class Host(Program):
    """The program on one store, and what a screen reader finds in it."""

    def is_active(self):
        # Under a window manager the window is handed the keyboard; without one it has it anyway.
        if not shutil.which("openbox"):
            return True
        answer = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        return answer.stdout.strip() == "Dayloom"

    def windows(self):
        """How many windows of the program show."""
        answer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                capture_output=True, text=True)
        return len(answer.stdout.split())

    def section(self, name):
        return next(node for node in self.window() if node.getRole() == pyatspi.ROLE_PANEL and node.name == name)

    def find(self, role, name, within=None, exactly=True):
        for node in descendants(within or self.window(), role):
            if (node.name == name if exactly else node.name.startswith(name)) and showing(node):
                return node
        return None

    def field(self, name, section, index=0):
        fields = [node for node in descendants(self.section(section), pyatspi.ROLE_TEXT) if node.name == name]
        return sorted(fields, key=lambda node: extents(node).x)[index]

    def popup(self):
        """The other window that shows now, such as the pop-up calendar or the zone picker."""
        return next((frame for frame in self.application if frame.name != "Dayloom" and showing(frame)), None)

    def week(self):
        return next(node.name for node in self.window() if node.getRole() == pyatspi.ROLE_LABEL
                    and node.name.startswith("Jun "))

    def quit(self):
        xdotool("key", "ctrl+q")
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.kill()
            return None


def stored(store, title):
    """The record of the event of that title, committed or a draft, from the file."""
    with sqlite3.connect(f"file:{store}?mode=ro", uri=True) as database:
        for (record,) in database.execute("SELECT record FROM objects UNION ALL SELECT live FROM drafts"):
            fields = json.loads(record)
            if fields.get("title", "").startswith(title):
                return fields
    return None


def filled(pixel, x, y):
    """Whether the point lies in a wide patch of the blue calendar's colour, as a selected box is and its colour bar
    is not."""
    def blue(colour):
        return colour[2] > 0.7 and colour[0] < 0.4 and colour[1] < 0.6
    return blue(pixel(x, y)) and blue(pixel(x + 8, y))


def selected_tiles(window):
    """Where the week shows a box of the blue calendar drawn selected: its bounding rectangle and its pixel count."""
    area = extents(window)
    pixel = screen()
    found = [(x, y) for x in range(area.x + 240, area.x + area.width - 320, 2)
             for y in range(area.y + 80, area.y + area.height, 2) if filled(pixel, x, y)]
    if not found:
        return None, 0
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return (min(xs), min(ys), max(xs), max(ys)), len(found)


def selection_moves(host):
    """A click on another box draws it selected, and the box selected before plain again."""
    before, count = selected_tiles(host.window())
    if not check(before is not None, "the window opens with the next event selected"):
        return
    area = extents(host.window())
    column = (area.width - 240 - 320 - 52) / 7
    # The next day holds another event of the same calendar at the same hour.
    xdotool("mousemove", "--sync", str(int(before[0] + column + 10)), str(before[1] + 8), "click", "1")

    def left_behind():
        pixel = screen()
        return sum(1 for x in range(before[0], before[2] + 1, 2) for y in range(before[1], before[3] + 1, 2)
                   if filled(pixel, x, y))

    check(until(lambda: left_behind() < count / 10), "the box selected before is no longer drawn selected")


def create_the_event(host):
    if not check(host.application is not None and until(host.is_active), "the calendar window opens and is active"):
        return False
    check(host.continue_past_whats_new(), "What's New covers the calendar at the first start until Return")
    selection_moves(host)
    reminders = [node.name for node in descendants(host.window(), pyatspi.ROLE_CHECK_BOX)][:2]
    check(reminders == ["Renew passport", "Return library books"], "the reminders' boxes are named by their titles")
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "New Event"))
    title = until(lambda: (node := host.field("Title", "Title and location section")) and focused(node)
                  and text_of(node) == "" and node)
    if not check(title is not None, "New Event gives an empty title field, named by its role, to type in"):
        return False
    xdotool("type", TITLE)
    check(until(lambda: text_of(title) == TITLE), "the title shows what was typed")
    xdotool("key", "Return")

    click(until(lambda: host.find(pyatspi.ROLE_PUSH_BUTTON, "Jun 10, 2026, 10 AM to 11 AM",
                                  host.section("Date and time section"))))
    start = until(lambda: (node := host.field("starts", "Date and time section")) and showing(node) and node)
    if not check(start is not None and text_of(start) == "06/10/2026",
                 "the date summary opens the section, whose fields are named by their rows"):
        return False
    click(start)
    panel = until(host.popup)
    day = panel and until(lambda: host.find(pyatspi.ROLE_TABLE_CELL, "Wednesday, June 17, 2026", panel))
    if not check(day is not None and not day.getState().contains(pyatspi.STATE_SELECTED),
                 "a click on the start date pops up a month whose days are named"):
        return False
    check(focused(host.find(pyatspi.ROLE_TEXT, "starts", panel)), "the pop-up's date field has the keyboard")
    click(day)
    check(until(lambda: day.getState().contains(pyatspi.STATE_SELECTED)), "the clicked day is chosen")
    xdotool("key", "Return")
    check(until(lambda: host.popup() is None), "Return closes the month")
    check(until(lambda: [text_of(host.field(row, "Date and time section")) for row in ("starts", "ends")]
                == ["06/17/2026"] * 2), "the event starts and ends on the chosen day")
    check(until(lambda: host.week() == "Jun 14 – 20, 2026"), "the week follows the event")

    windows = host.windows()
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "time zone", host.section("Date and time section")))
    # The menu is a pop-up that the accessibility bus does not list, so it is waited for as a window; its last item
    # is Other.
    check(until(lambda: host.windows() > windows), "the zone's menu pops up")
    xdotool("key", "Up", "Return")
    picker = until(host.popup)
    city = picker and until(lambda: (node := host.find(pyatspi.ROLE_TEXT, "City", picker)) and focused(node) and node)
    if not check(city is not None, "Other… opens the zone picker with its city field ready"):
        return False
    xdotool("key", "ctrl+a")
    xdotool("type", "Tokyo")
    tokyo = until(lambda: host.find(pyatspi.ROLE_LABEL, "Tokyo, Japan", picker))
    if not check(tokyo is not None, "typing a city lists it"):
        return False
    click(tokyo)
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "OK", picker))
    check(until(lambda: host.popup() is None), "OK closes the picker")
    check(until(lambda: text_of(host.field("starts", "Date and time section", 1)) == "5:00 PM"),
          "the start is shown in Tokyo's time")

    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "Add Notes, URL, or Attachments"))
    notes = until(lambda: (node := host.find(pyatspi.ROLE_TEXT, "Add Notes")) and focused(node) and node)
    if not check(notes is not None, "the notes summary opens a notes field named by its placeholder"):
        return False
    xdotool("type", NOTES)
    return check(until(lambda: text_of(notes) == NOTES), "the notes show what was typed")


def find_the_event_again(host):
    check(host.application is not None and until(host.is_active), "the window opens again")
    check(not host.continue_past_whats_new(), "and What's New no longer shows")
    title = until(lambda: host.field("Title", "Title and location section"))
    check(title is not None and text_of(title) == TITLE, "the inspector shows the event's title")
    check(host.find(pyatspi.ROLE_PUSH_BUTTON, "Jun 17, 2026, 5 PM to 6 PM (GMT+9)") is not None,
          "its date and time are shown in its zone")
    notes = host.find(pyatspi.ROLE_TEXT, "Add Notes", host.section("Notes section"))
    check(notes is not None and text_of(notes) == NOTES, "its notes are shown")
    check(host.week() == "Jun 14 – 20, 2026", "the week is the event's")


def main(scratch):
    store = os.path.join(scratch, "calendar.sqlite")
    began = time.monotonic()
    host = Host(store)
    try:
        made = create_the_event(host)
    finally:
        check(host.quit() == 0, "Ctrl+Q ends the program")
    if made:
        record = stored(store, TITLE)
        start = datetime.datetime(2026, 6, 17, 10, tzinfo=BERLIN).timestamp()
        check(record is not None and (record.get("start"), record.get("end"), record.get("timeZone"),
                                      record.get("notes")) == (start, start + 3600, "Asia/Tokyo", NOTES),
              "the file holds the event's day, time, zone and notes")
        host = Host(store)
        try:
            find_the_event_again(host)
        finally:
            host.quit()
    print(f"the edit and the restart took {time.monotonic() - began:.1f} s", flush=True)

    began = time.monotonic()
    store = os.path.join(scratch, "killed.sqlite")
    host = Host(store)
    typist = None
    try:
        check(host.application is not None and until(host.is_active), "the window opens on a new store")
        click(host.find(pyatspi.ROLE_PUSH_BUTTON, "New Event"))
        title = until(lambda: (node := host.field("Title", "Title and location section")) and focused(node)
                      and node)
        typist = subprocess.Popen(["xdotool", "type", "--delay", "60", "Ferry to the island"])
        seen = until(lambda: len(shown := text_of(title)) >= 7 and shown)
    finally:
        host.kill()
        if typist:
            typist.kill()
            typist.wait()
    check(seen and "Ferry to the island".startswith(seen), "the program is killed in the middle of the title")
    record = stored(store, "Ferry")
    draft = record.get("title", "") if record else ""
    check(seen and draft.startswith(seen) and "Ferry to the island".startswith(draft),
          "the file holds the title as far as it was typed")
    host = Host(store)
    try:
        title = until(lambda: host.field("Title", "Title and location section"))
        check(title is not None and text_of(title) == draft, "the draft is shown again after the restart")
    finally:
        host.quit()
    print(f"the killed run took {time.monotonic() - began:.1f} s", flush=True)


session(main)
