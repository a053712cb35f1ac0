"""Goes round the calendar window with the keyboard alone, as a person who uses no mouse does, and follows it as a
screen reader does: what has the keyboard at each step, what each part is called, what the week's boxes say, what an
open menu holds, and that a closed pop-up shows nothing."""

import os
import time

import pyatspi

from reader import Program, check, click, descendants, extents, session, showing, text_of, xdotool
from reader import wait_for as until

BOX_HELP = "This event belongs to calendar"


def press(*keys):
    for key in keys:
        xdotool("key", key)


def settled(node):
    """Waits for the node to stand still, once the section that holds it has opened."""
    def place():
        box = extents(node)
        return box.x, box.y, box.width, box.height

    def still():
        before = place()
        time.sleep(0.3)
        return place() == before
    return until(still)


def every_node(node):
    found = []
    for child in node or []:
        if child is not None:
            found += [child] + every_node(child)
    return found


class Host(Program):
    def focused(self):
        """Every node of every window that says it has the keyboard."""
        return [node for node in every_node(self.application) if node.getState().contains(pyatspi.STATE_FOCUSED)]

    def focus(self):
        """The one node with the keyboard, as role and name; a box of the week by its title alone."""
        nodes = self.focused()
        if len(nodes) != 1:
            return f"{len(nodes)} nodes"
        node = nodes[0]
        name = node.name.split(" at ")[0].split(". ")[0] if node.description.startswith(BOX_HELP) else node.name
        return f"{node.getRoleName()}: {name}"

    def find(self, role, name, within=None):
        return next((node for node in descendants(within or self.window(), role) if node.name == name), None)

    def section(self, name):
        return self.find(pyatspi.ROLE_PANEL, name)

    def week(self):
        return next(node for node in self.window() if node.getRole() == pyatspi.ROLE_PANEL
                    and node.name.startswith("Jun ") and " – " in node.name)

    def title(self):
        """The title that the inspector shows: a field to type in, or, where the event cannot be edited, a text."""
        section = self.section("Title and location section")
        field = self.find(pyatspi.ROLE_TEXT, "Title", section)
        return text_of(field) if field else next(iter(descendants(section, pyatspi.ROLE_LABEL)), section).name

    def menu(self):
        return next((node for node in self.window() if node.getRole() == pyatspi.ROLE_POPUP_MENU
                     and showing(node)), None)

    def quit(self):
        """Answers the exit status, once the program has ended, and how long that took."""
        began = time.monotonic()
        xdotool("key", "ctrl+q")
        try:
            return self.process.wait(10), time.monotonic() - began
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None, None


def names_say_what_they_are(host):
    toolbar = [node.name for node in host.window() if node.getRole() == pyatspi.ROLE_PUSH_BUTTON][:3]
    check(toolbar == ["Today", "Previous Week", "Next Week"], "the week's arrows are named")
    title_section = host.section("Title and location section")
    check(host.find(pyatspi.ROLE_TEXT, "Title", title_section) is not None, "the title field is named by its role")
    chooser = host.find(pyatspi.ROLE_PUSH_BUTTON, "Calendar", title_section)
    check(chooser is not None and text_of(chooser) == "Work", "the calendar chooser says what it chooses, and which")


def the_week_speaks(host):
    boxes = [node for node in host.week() if node.description.startswith(BOX_HELP)]
    check(len(boxes) > 10, "the week shows a box for each event")
    review = next((box for box in boxes if box.name.startswith("Design review")), None)
    if not check(review is not None, "a box is named as the day widget names it"):
        return
    check(review.name == "Design review at Studio 2. Starts on June 10, 2026 at 10:00 AM and ends at 11:30 AM., "
                         "Attendees with mixed response." and review.description == f'{BOX_HELP} "Work".',
          "it says when, where and how the event stands, and its calendar")
    # A column of the week is too narrow for the place as well.
    check([(label.getRole(), label.name) for label in review]
          == [(pyatspi.ROLE_LABEL, "10 AM"), (pyatspi.ROLE_LABEL, "Design review")],
          "its time and title can be read one by one")
    action = review.queryAction()
    check([action.getName(index) for index in range(action.nActions)] == ["Press"], "a box can be pressed")
    check(review.getState().contains(pyatspi.STATE_SELECTED), "the event in the inspector is the selected box")


def tab_goes_round(host):
    press("Tab")
    stops = [until(lambda: (focus := host.focus()) != "0 nodes" and focus)]
    for _ in range(40):
        press("Tab")
        # Each stop is another node, or another box of the same event.
        stops.append(until(lambda: (focus := host.focus()) != stops[-1] and focus, 3) or host.focus())
        if stops[-1] == stops[0]:
            break
    host_part = ["push button: Today", "push button: Previous Week", "push button: Next Week",
                 "push button: New Event", "push button: Delete", "push button: Dayloom",
                 "push button: previous month", "push button: next month", "panel: Work", "panel: Home"]
    if not check(stops[:len(host_part)] == host_part,
                 "Tab runs from the toolbar through the mini-month into the calendars"):
        print(stops)
    check("check box: Renew passport" in stops and "panel: Renew passport" in stops, "and on through the reminders")
    week = stops.index("panel: Design review") if "panel: Design review" in stops else -1
    check(week > 0 and stops[week + 1] == "text: Title", "the week leads into the inspector at its title")
    check(all(" nodes" not in stop for stop in stops), "one node has the keyboard at each step")
    check(stops[-1] == stops[0] and len(stops) > week + 3, "the inspector's last stop leads back to the toolbar")
    press("shift+Tab")
    check(host.focus() == stops[-2], "Shift+Tab goes back the same way")


def arrows_walk_the_week(host):
    box = host.find(pyatspi.ROLE_PANEL, next(node.name for node in host.week() if node.name.startswith("Design")))
    click(box)
    check(until(lambda: host.focus() == "panel: Design review"), "a click on a box gives the week the keyboard")
    press("Down")
    check(until(lambda: host.focus() == "panel: Call with the printer"), "Down goes to the day's next box")
    check(until(lambda: host.title() == "Call with the printer"), "and the inspector shows its event")
    press("Right")
    check(until(lambda: host.focus() == "panel: Budget check-in"), "Right goes to the nearest box of the next day")
    press("Up", "Down", "Return")
    # An invitation's title cannot be edited: it is read as a text.
    check(until(lambda: host.focus() == "label: Budget check-in") and host.title() == "Budget check-in",
          "Return opens the inspector at the title of the box")
    press("Tab", "ctrl+Tab")
    check(until(lambda: host.focus() == "push button: Today"), "Ctrl+Tab leaves the inspector for the toolbar")
    press("ctrl+shift+Tab", "ctrl+shift+Tab")
    check(until(lambda: host.focus() == "panel: Budget check-in"), "Ctrl+Shift+Tab leaves it for the week")


def menus_list_their_items(host):
    # Back to an event of the user's own, whose choices are open to change.
    click(next(node for node in host.week() if node.name.startswith("Design review")))
    until(lambda: host.title() == "Design review")
    title_section = host.section("Title and location section")
    click(host.find(pyatspi.ROLE_PUSH_BUTTON, "Calendar", title_section))
    menu = until(host.menu)
    items = [item.name for item in menu or []]
    check("Work" in items and "Home" in items, "the open calendar menu lists the calendars")
    press("Escape")
    check(until(lambda: host.menu() is None), "Escape closes it")

    click(next(node for node in descendants(host.section("Date and time section"), pyatspi.ROLE_PUSH_BUTTON)
               if node.name.startswith("Jun ")))
    zone = until(lambda: host.find(pyatspi.ROLE_PUSH_BUTTON, "time zone", host.section("Date and time section")))
    settled(zone)
    click(zone)
    menu = until(host.menu)
    check(menu is not None and any(item.name.startswith("Other") for item in menu), "so does the zone menu")
    press("Escape")
    until(lambda: host.menu() is None)

    show_as = until(lambda: host.find(pyatspi.ROLE_PUSH_BUTTON, "show as"))
    if check(show_as is not None, "the date section has its show-as choice"):
        click(show_as)
        menu = until(host.menu)
        check(menu is not None and "Free" in [item.name for item in menu], "and its menu lists how to show")
        press("Escape")
        until(lambda: host.menu() is None)


def closed_popups_show_nothing(host):
    start = until(lambda: next((node for node in descendants(host.section("Date and time section"), pyatspi.ROLE_TEXT)
                                if node.name == "starts" and showing(node)), None))
    settled(start)
    click(start)
    panel = until(lambda: next((frame for frame in host.application if frame.name != "Dayloom"
                                and showing(frame)), None))
    if not check(panel is not None and any(showing(node) for node in every_node(panel)), "the pop-up calendar shows"):
        return
    press("Escape")
    check(until(lambda: not any(showing(node) for node in every_node(panel))),
          "once closed, none of its controls shows")
    check(until(lambda: len(host.focused()) == 1), "and one node has the keyboard again")


def main(scratch):
    host = Host(os.path.join(scratch, "calendar.sqlite"))
    try:
        if check(host.application is not None, "the calendar window opens"):
            check(host.continue_past_whats_new(), "What's New shows at the first start, and Return leaves it")
            until(lambda: host.section("Title and location section"))
            names_say_what_they_are(host)
            the_week_speaks(host)
            tab_goes_round(host)
            arrows_walk_the_week(host)
            menus_list_their_items(host)
            closed_popups_show_nothing(host)
    finally:
        # With a reader attached, as without one, the program ends in a few tens of milliseconds.
        status, seconds = host.quit()
        check(status == 0 and seconds < 1, "Ctrl+Q ends the program at once")
        if seconds is not None:
            print(f"quitting with a reader attached took {seconds:.3f} s", flush=True)


session(main)
