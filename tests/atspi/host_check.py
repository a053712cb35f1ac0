"""Uses the calendar window as a person would, with the mouse and the keys under a window manager, and follows each
step as a screen reader does: an event is made, kept over a restart, and its draft outlives a killed program."""

import datetime
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import threading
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

    def choose(self, popup, item):
        """Opens the pop-up and presses the menu's item of that name, as a screen reader does."""
        click(popup)
        menu = until(self.menu)
        entry = menu and next((node for node in menu if node.name == item), None)
        if entry is None:
            return False
        entry.queryAction().doAction(0)
        return bool(until(lambda: self.menu() is None))

    def menu(self):
        return next((node for node in self.window() if node.getRole() == pyatspi.ROLE_POPUP_MENU
                     and showing(node)), None)

    def maps(self, library):
        """Whether the program has loaded the shared object."""
        with open(f"/proc/{self.process.pid}/maps") as maps:
            return library in maps.read()

    def token(self, name):
        """An invitee's token in the attendees section, by the person's name."""
        return self.find(pyatspi.ROLE_PUSH_BUTTON, name, self.section("Attendees section"))

    def quit(self):
        xdotool("key", "ctrl+q")
        try:
            return self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.kill()
            return None


class SoundServer:
    """The test's sound server, as far as it tells of the streams that play on it. Where none answers, a sound can
    only be shown to play where one is required, as in CI."""

    def __init__(self):
        self.answers = subprocess.run(["pactl", "info"], capture_output=True).returncode == 0 \
            if shutil.which("pactl") else False
        # Each stream that starts is told as it starts, however short the sound.
        self.events = subprocess.Popen(["pactl", "subscribe"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                       text=True) if self.answers else None
        time.sleep(0.5)  # It says nothing once it listens; a stream before then would go untold.

    def check_it_played(self):
        if not self.answers:
            required = os.environ.get("DAYLOOM_REQUIRE_AUDIO") == "1"
            print("skipped whether the sound played: no sound server answers", flush=True)
            check(not required, "a sound server answers, as it must where audio is required")
            return
        started = []

        def read():
            for line in self.events.stdout:
                if "'new' on sink-input" in line:
                    started.append(line)
                    return
        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        reader.join(10)
        check(bool(started), "and the chosen sound plays: a stream starts on the sound server")

    def stop(self):
        if self.events:
            self.events.terminate()
            self.events.wait(10)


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


ROWS_TITLE = "Team lunch"


def drop_a_card(host, scratch):
    """Another program offers a person's card as a file; dropped on the invitees field, the person is invited."""
    card = os.path.join(scratch, "Sam Rivera.vcf")
    with open(card, "w") as file:
        file.write("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Sam Rivera\r\nN:Rivera;Sam;;;\r\n"
                   "EMAIL:sam.rivera@example.net\r\nEND:VCARD\r\n")
    source = subprocess.Popen([sys.argv[2], card])
    try:
        def window():
            answer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(source.pid)],
                                    capture_output=True, text=True)
            return answer.stdout.split()[0] if answer.stdout.split() else None
        shown = until(window)
        if not check(shown is not None, "a file manager's window offers the card"):
            return
        # Over the empty end of the sidebar, clear of the inspector.
        area = extents(host.window())
        xdotool("windowmove", "--sync", shown, str(area.x + 10), str(area.y + area.height - 80))
        geometry = dict(line.split("=") for line in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", shown], capture_output=True, text=True).stdout.split())
        start = (int(geometry["X"]) + 100, int(geometry["Y"]) + 30)
        field = host.find(pyatspi.ROLE_TEXT, "Add Invitees")
        target = extents(field)
        end = (target.x + target.width // 2, target.y + target.height // 2)
        xdotool("mousemove", "--sync", *map(str, start), "mousedown", "1")
        # A drag goes on from one motion to the next, as a hand moves.
        for step in range(1, 11):
            xdotool("mousemove", "--sync", str(start[0] + (end[0] - start[0]) * step // 10),
                    str(start[1] + (end[1] - start[1]) * step // 10))
        xdotool("mouseup", "1")
        sam = until(lambda: host.token("Sam Rivera"))
        check(sam is not None, "the card dropped on the invitees field invites its person")
    finally:
        source.terminate()
        source.wait(10)


def fill_the_rows(host, scratch):
    """A place from the suggestions, invitees by typing and by a dropped card, a custom repeat, an alert with a sound
    and a reminder done, each found by its name and worked as a screen reader would."""
    if not check(host.application is not None and until(host.is_active), "the window opens on another store"):
        return False
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "New Event"))
    title = until(lambda: (node := host.field("Title", "Title and location section")) and focused(node) and node)
    xdotool("type", ROWS_TITLE)
    xdotool("key", "Return")

    click(host.find(pyatspi.ROLE_TEXT, "Add Location", host.section("Title and location section")))
    xdotool("type", "Cambri")
    place = until(lambda: (list := host.popup()) and host.find(pyatspi.ROLE_LABEL, "England, United Kingdom", list))
    if not check(place is not None, "typing a place lists the cities it may be, by their names"):
        return False
    click(place)
    location = host.find(pyatspi.ROLE_TEXT, "Add Location", host.section("Title and location section"))
    check(until(lambda: text_of(location) == "Cambridge\nEngland, United Kingdom"), "the chosen city is the place")
    check(until(lambda: host.find(pyatspi.ROLE_PANEL, "Map centered on Cambridge", exactly=False)),
          "and a map of it shows, named by its place")

    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "Edit Attendees"))
    invitees = until(lambda: (node := host.find(pyatspi.ROLE_TEXT, "Add Invitees")) and focused(node) and node)
    if not check(invitees is not None, "the attendees row opens a field to type invitees in"):
        return False
    xdotool("type", "Mir")
    address = until(lambda: (list := host.popup()) and host.find(pyatspi.ROLE_LABEL, "mira@example.org", list))
    check(address is not None, "typing a name lists the people of the directory with their addresses")
    xdotool("key", "Return")
    mira = until(lambda: host.token("Mira Okafor"))
    check(mira is not None and mira.description != "", "the invitee is a token named by the person, with a reply")
    drop_a_card(host, scratch)

    check(not host.maps("libdayloom-sound"), "no sound back end is loaded before a sound is wanted")
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "Add Alert, Repeat, or Travel Time"))
    repeat = until(lambda: host.find(pyatspi.ROLE_PUSH_BUTTON, "repeat", host.section("Date and time section")))
    if not check(repeat is not None and host.choose(repeat, "Custom…"), "the repeat menu offers Custom…"):
        return False
    window = until(lambda: (frame := host.popup()) and host.find(pyatspi.ROLE_PUSH_BUTTON, "Frequency", frame)
                   and frame)
    if not check(window is not None and text_of(host.find(pyatspi.ROLE_PUSH_BUTTON, "Frequency", window)) == "Weekly",
                 "which opens the custom repeat at weekly, its frequency named"):
        return False
    weeks = host.find(pyatspi.ROLE_TEXT, "week(s) on", window)
    click(weeks)
    xdotool("key", "ctrl+a")
    xdotool("type", "2")
    days = [host.find(pyatspi.ROLE_PUSH_BUTTON, day, window) for day in ("Tuesday", "Wednesday")]
    check(all(days), "its weekdays are named in full")
    for day in days:
        click(day)
    check(until(lambda: days[0].getState().contains(pyatspi.STATE_SELECTED)
                and not days[1].getState().contains(pyatspi.STATE_SELECTED)), "Tuesday is chosen in place of Wednesday")
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "OK", window))
    check(until(lambda: host.popup() is None), "OK closes the custom repeat")
    check(until(lambda: host.find(pyatspi.ROLE_LABEL, "Every 2 weeks on Tuesday")),
          "the date section says how the event repeats")
    check(until(lambda: host.week() == "Jun 21 – 27, 2026"), "and the week follows it to its first Tuesday")

    alert = host.find(pyatspi.ROLE_PUSH_BUTTON, "alert", host.section("Date and time section"))
    if not check(alert is not None and host.choose(alert, "Custom..."), "the alert row is named, and offers Custom..."):
        return False
    editor = until(host.popup)
    kind = editor and until(lambda: host.find(pyatspi.ROLE_PUSH_BUTTON, "Message", editor))
    count = host.find(pyatspi.ROLE_TEXT, "minutes before", editor)
    timing = host.find(pyatspi.ROLE_PUSH_BUTTON, "minutes before", editor)
    check(count is not None and text_of(count) == "15" and timing is not None,
          "its count is named by its unit, and the timing pop-up by what it shows")
    if not check(kind is not None and host.choose(kind, "Message with sound"), "the alert editor offers a sound"):
        return False
    sound = until(lambda: next((node for node in descendants(editor, pyatspi.ROLE_PUSH_BUTTON)
                                if node.name not in ("Message with sound", "minutes before", "OK", "Cancel")), None))
    # Another sound of the list, which plays as it is chosen.
    click(sound)
    other = until(lambda: (menu := host.menu()) and next((item for item in menu if item.name
                                                           and item.name != text_of(sound)), None))
    played = SoundServer()
    try:
        if other is not None:
            chosen = other.name
            other.queryAction().doAction(0)
            check(until(lambda: host.menu() is None and text_of(sound) == chosen), "another sound can be chosen")
        check(until(lambda: host.maps("libdayloom-sound")), "through the sound back end it loads only now")
        played.check_it_played()
    finally:
        played.stop()
    ok = host.find(pyatspi.ROLE_PUSH_BUTTON, "OK", editor)
    check(sound is not None and text_of(sound) != "" and ok is not None and extents(ok).y > extents(sound).y,
          "a sound is chosen, and OK stays clear of its row")
    click(ok)
    shown = until(lambda: host.popup() is None and (node := host.find(pyatspi.ROLE_PUSH_BUTTON, "alert"))
                  and text_of(node) == "15 minutes before")
    if not check(shown, "OK sets the alert a quarter of an hour before"):
        print([text_of(node) for node in descendants(host.section("Date and time section"), pyatspi.ROLE_PUSH_BUTTON)])

    reminder = host.find(pyatspi.ROLE_CHECK_BOX, "Renew passport")
    click(reminder)
    return check(until(lambda: host.find(pyatspi.ROLE_CHECK_BOX, "Renew passport") is None),
                 "a reminder checked off leaves the list")


def find_the_rows_again(host):
    check(host.application is not None and until(host.is_active), "the window opens again on that store")
    title = until(lambda: host.field("Title", "Title and location section"))
    check(title is not None and text_of(title) == ROWS_TITLE, "the event comes back")
    location = host.find(pyatspi.ROLE_TEXT, "Add Location", host.section("Title and location section"))
    check(location is not None and text_of(location) == "Cambridge\nEngland, United Kingdom", "with its place")
    check(host.token("Mira Okafor") is not None and host.token("Sam Rivera") is not None, "its invitees")
    summaries = [node.name for node in descendants(host.section("Date and time section"), pyatspi.ROLE_PUSH_BUTTON)]
    check(summaries[:3] == ["Jun 23, 2026, 10 AM to 11 AM", "Repeats every 2 weeks on Tuesday",
                            "Alert 15 minutes before"], "its day, its repeat and its alert")
    check(host.find(pyatspi.ROLE_CHECK_BOX, "Renew passport") is None
          and host.find(pyatspi.ROLE_CHECK_BOX, "Return library books") is not None, "and the reminder stays done")


# The persistence service while it upgrades the store: it owns the agent's name on the session bus and says whether
# the store may be used as the file named on its command line says.
PERSISTENCE_SERVICE = """
import sys, dbus, dbus.service, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
class Agent(dbus.service.Object):
    @dbus.service.method("com.vorlent.calendar.Agent", out_signature="b")
    def IsPersistenceAvailable(self):
        return open(sys.argv[1]).read() == "available"
    @dbus.service.method("com.vorlent.calendar.Agent", in_signature="s", out_signature="b")
    def IsLocalToServerInProgress(self, data_class):
        return False
    @dbus.service.method("com.vorlent.calendar.Agent", in_signature="i")
    def RefreshAll(self, flags):
        pass
bus = dbus.SessionBus()
name = dbus.service.BusName("com.vorlent.calendar.agent", bus)
Agent(bus, "/com/vorlent/calendar/agent")
print("ready", flush=True)
GLib.MainLoop().run()
"""
PERSISTENCE = "com.vorlent.calendar.persistence."


def the_store_is_upgraded(host, scratch):
    """The persistence service upgrades the store: a sheet tells how far it is, and goes when it is done."""
    state = os.path.join(scratch, "persistence")
    with open(state, "w") as file:
        file.write("upgrading")
    service = subprocess.Popen(["/usr/bin/python3", "-c", PERSISTENCE_SERVICE, state], stdout=subprocess.PIPE,
                               text=True)
    try:
        if not check(service.stdout.readline().strip() == "ready", "the persistence service takes the bus"):
            return

        def post(*notifications):
            for notification in notifications:
                subprocess.run([sys.argv[1], "--post", PERSISTENCE + notification], check=True)

        def sheet():
            return next((frame for frame in host.application if showing(frame)
                         and host.find(pyatspi.ROLE_LABEL, "Updating calendars…", frame)), None)

        post("SchemaMigrationBegun", "SchemaMigrationProgress=40")
        shown = until(sheet)
        if not check(shown is not None, "its notice of an upgrade brings a sheet that says the calendars update"):
            return
        bar = until(lambda: next((node for node in descendants(sheet(), pyatspi.ROLE_PROGRESS_BAR)
                                  if (node.queryValue().currentValue, node.queryValue().maximumValue) == (40, 100)),
                                 None))
        check(bar is not None, "and its bar shows how far the upgrade is")
        with open(state, "w") as file:
            file.write("available")
        post("SchemaMigrationFinished")
        check(until(lambda: sheet() is None), "the sheet goes when the upgrade is done")
    finally:
        service.terminate()
        service.wait(10)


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
    store = os.path.join(scratch, "rows.sqlite")
    host = Host(store)
    try:
        filled = fill_the_rows(host, scratch)
    finally:
        check(host.quit() == 0, "Ctrl+Q ends the program with the rows filled")
    if filled:
        record = stored(store, ROWS_TITLE)
        record = record or {}
        alarms, rules, places = record.get("alarms", [{}]), record.get("rules", [{}]), record.get("location", [{}])
        check(sorted(attendee.get("email") for attendee in record.get("attendees", []))
              == ["mira@example.org", "sam.rivera@example.net"]
              and (alarms[0].get("offset"), bool(alarms[0].get("sound"))) == (-900, True)
              and (rules[0].get("interval"), rules[0].get("weekdays", "").split(",")[0]) == (2, "3")
              and round(places[0].get("latitude", 0), 1) == 52.2,
              "the file holds the invitee, the alert and its sound, the repeat and the place")
        host = Host(store)
        try:
            find_the_rows_again(host)
            the_store_is_upgraded(host, scratch)
        finally:
            host.quit()
    print(f"the rows and the restart took {time.monotonic() - began:.1f} s", flush=True)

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
