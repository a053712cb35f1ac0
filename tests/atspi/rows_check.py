"""Works the travel time, the radius of a place's alert, the sharees, an invitee's comment and the account's prompts
as a screen reader does: each control found by its name and operated through what it offers, and the result read
back from what the reader then finds, or from the store."""

import os
import signal
import sqlite3
import subprocess
import sys
import time

import pyatspi

from reader import Program, application, check, click, descendants, session, showing, text_of, xdotool
from reader import wait_for as until


def find(within, role, name, exactly=True):
    for node in descendants(within, role):
        if (node.name == name if exactly else node.name.startswith(name)) and showing(node):
            return node
    return None


def frames(app):
    return [frame for frame in app if frame is not None and showing(frame)]


def menu(app):
    for frame in app:
        for node in frame or []:
            if node is not None and node.getRole() == pyatspi.ROLE_POPUP_MENU and showing(node):
                return node
    return None


def press(node, action):
    """Does the node's action of that name, as a screen reader offers it."""
    actions = node.queryAction()
    names = [actions.getName(index) for index in range(actions.nActions)]
    if action not in names:
        return False
    return actions.doAction(names.index(action))


def choose(app, popup, item):
    """Opens the pop-up, or the button's menu, by its action and presses the item of that name."""
    press(popup, "ShowMenu") or press(popup, "Press")
    entry = until(lambda: (shown := menu(app)) and next((node for node in shown if node.name == item), None))
    if entry is None:
        return False
    entry.queryAction().doAction(0)
    return bool(until(lambda: menu(app) is None))


def scene(name, body):
    """Shows the scene in the demo, works it, and closes it."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    demo = subprocess.Popen([sys.argv[1], "--scene", name, "--now", Program.NOW, "--locale", "en_US",
                             "--time-zone", "Europe/Berlin"], env=environment)
    try:
        shown = until(lambda: (app := application()) and app.childCount > 0 and app, 30,
                      lambda: demo.poll() is not None)
        if check(shown, f"the {name} scene appears"):
            body(shown)
    finally:
        demo.terminate()
        demo.wait(10)


def travel_time(app):
    window = app[0]
    row = until(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "travel time"))
    if not check(row is not None, "the travel time row is a pop-up named by its label"):
        return
    # The scene opens with its menu shown; an estimate from the last place is its first choice.
    estimate = until(lambda: (shown := menu(app)) and next((node for node in shown
                                                             if node.name.endswith("from Studio 2")), None))
    if not check(estimate is not None, "its menu offers estimates from the place before, by their names"):
        return
    chosen = estimate.name
    estimate.queryAction().doAction(0)
    check(until(lambda: menu(app) is None and text_of(row) == chosen.split(" from ")[0]),
          "an estimate chosen is the travel time")
    check(choose(app, row, "1 hour") and until(lambda: text_of(row) == "1 hour"), "so is a fixed time chosen")
    check(choose(app, row, "30 minutes") and until(lambda: text_of(row) == "30 minutes"), "and another")
    before = frames(app)
    if not check(choose(app, row, "Custom…"), "and the menu offers Custom…"):
        return
    window = until(lambda: next((frame for frame in frames(app) if frame not in before), None))
    field = window and until(lambda: find(window, pyatspi.ROLE_TEXT, "Travel Time"))
    if not check(field is not None, "which opens a window with a field for the time, named by its label"):
        return
    click(field)
    xdotool("key", "ctrl+a")
    xdotool("type", "45")
    buttons = {node.name: node for node in descendants(window, pyatspi.ROLE_PUSH_BUTTON)}
    if not check(sorted(buttons) == ["Cancel", "OK", "minutes"], "beside a pop-up of its unit, OK and Cancel"):
        return
    buttons["OK"].queryAction().doAction(0)
    check(until(lambda: window not in frames(app) and text_of(row) == "45 minutes"),
          "OK closes it and sets the travel time typed")


def radius(app):
    sliders = until(lambda: [node for node in descendants(app, pyatspi.ROLE_SLIDER) if node.name == "Radius"])
    if not check(sliders, "each map's radius handle is a slider named Radius"):
        return
    handle = sliders[0]

    def label():
        return next((node.name for node in descendants(app[0], pyatspi.ROLE_LABEL) if node.name.endswith(" FEET")),
                    None)
    # The first map's circle is 300 metres wide, and a step is 100 metres.
    wider = press(handle, "Increase") and until(lambda: label() == "1,312 FEET")
    check(wider, "Increase widens the circle a step, and its label follows")
    narrower = press(handle, "Decrease") and press(handle, "Decrease") and until(lambda: label() == "656 FEET")
    check(narrower, "Decrease narrows it again")
    least = sliders[-1]
    smallest = until(lambda: find(app[0], pyatspi.ROLE_LABEL, "328 FEET"))
    press(least, "Decrease")
    time.sleep(0.5)
    check(smallest and [node.name for node in descendants(app[0], pyatspi.ROLE_LABEL)
                        if node.name.endswith(" FEET")][-1] == "328 FEET", "but not below the least radius")


def sharees(app):
    window = app[0]
    edit = until(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Edit Sharees"))
    if not check(edit is not None, "the sharees row is a button named for what it does"):
        return
    press(edit, "Press")
    field = until(lambda: next((node for node in descendants(window, pyatspi.ROLE_TEXT)
                                if node.name != "Title" and showing(node)
                                and node.getState().contains(pyatspi.STATE_FOCUSED)), None))
    if not check(field is not None, "which opens a field with the keyboard to type sharees in"):
        return
    check(field.name == "Share With…", "the field is named by its label")
    xdotool("type", "jo.bloggs@example.com")
    xdotool("key", "Return")
    token = until(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "jo.bloggs@example.com", exactly=False))
    check(token is not None, "an address typed and Return makes a sharee, named by its address")


def comment(app):
    window = app[0]
    section = until(lambda: find(window, pyatspi.ROLE_PANEL, "Comments section"))
    field = section and find(section, pyatspi.ROLE_TEXT, "comments")
    if not check(field is not None, "the invitation's comment is a field named by its label"):
        return
    click(field)
    check(until(lambda: field.getState().contains(pyatspi.STATE_FOCUSED)), "a click gives it the keyboard")
    xdotool("key", "ctrl+End")
    xdotool("type", " See you there.")
    check(until(lambda: text_of(field) == "Happy to join. See you there."), "and it shows the comment typed on")


def trusted(folder):
    store = os.path.join(folder, "dayloom", "Persistence.sqlite")
    if not os.path.exists(store):
        return []
    with sqlite3.connect(f"file:{store}?mode=ro", uri=True) as database:
        return [host for (host,) in database.execute("SELECT host FROM trusted_certificates")]


def prompts(scratch):
    """The sample account's password and the sample server's certificate, asked for from the program's own menu."""
    store = os.path.join(scratch, "prompts.sqlite")
    # The store of trusted servers lives in the data folder, kept apart for this run.
    data = os.path.join(scratch, "data")
    os.environ["XDG_DATA_HOME"] = data
    host = Program(store)
    try:
        if not check(host.application is not None, "the calendar window opens"):
            return
        host.continue_past_whats_new()
        app = host.application

        def from_menu(item):
            button = until(lambda: find(host.window(), pyatspi.ROLE_PUSH_BUTTON, "Dayloom"))
            return button is not None and choose(app, button, item)

        def prompt(title):
            return next((frame for frame in frames(app) if frame.name == title), None)

        if not check(from_menu("Sign In to Personal…"), "the program's menu offers to sign in to the account"):
            return
        panel = until(lambda: prompt("Account Password"))
        field = panel and until(lambda: find(panel, pyatspi.ROLE_TEXT, "Password"))
        if not check(field is not None and field.getState().contains(pyatspi.STATE_FOCUSED),
                     "which asks for its password in a field named Password, with the keyboard"):
            return
        save = find(panel, pyatspi.ROLE_PUSH_BUTTON, "Save")
        save.queryAction().doAction(0)
        check(until(lambda: find(panel, pyatspi.ROLE_LABEL, "The server did not accept this password.")),
              "an empty password is turned away, and the prompt says so")
        xdotool("type", "harbour-lights")
        check(until(lambda: len(text_of(field)) == len("harbour-lights")) and "harbour" not in text_of(field),
              "the password typed is there, but the reader is not told it")
        save.queryAction().doAction(0)
        # Without a keyring the prompt stays and says so; with one it closes.
        check(until(lambda: prompt("Account Password") is None
                    or find(panel, pyatspi.ROLE_LABEL, "The password was not saved.", exactly=False)),
              "the server takes the password typed")
        if prompt("Account Password") is not None:
            find(panel, pyatspi.ROLE_PUSH_BUTTON, "Cancel").queryAction().doAction(0)
            check(until(lambda: prompt("Account Password") is None), "Cancel closes the prompt")

        for answer in ("Cancel", "Trust"):
            if not check(from_menu("Connect to calendars.example.org"), "the menu offers to connect to the server"):
                return
            panel = until(lambda: prompt("Verify Certificate"))
            button = panel and until(lambda: find(panel, pyatspi.ROLE_PUSH_BUTTON, answer))
            if not check(button is not None and find(panel, pyatspi.ROLE_LABEL, "calendars.example.org"),
                         f"which shows the server's certificate, with {answer} named"):
                return
            button.queryAction().doAction(0)
            check(until(lambda: prompt("Verify Certificate") is None), f"{answer} closes it")
            expected = ["calendars.example.org"] if answer == "Trust" else []
            check(until(lambda: trusted(data) == expected),
                  "and the store trusts the server" if expected else "and the store trusts nothing")
    finally:
        host.process.send_signal(signal.SIGTERM)
        try:
            host.process.wait(10)
        except subprocess.TimeoutExpired:
            host.kill()


def main(scratch):
    scene("travel-time-menu", travel_time)
    scene("geofence", radius)
    scene("sharees", sharees)
    scene("invitee-comments", comment)
    prompts(scratch)


session(main)
