"""Reads the controls gallery's pop-up button and segmented control as a screen reader does."""

import pyatspi

from reader import check, extents, run, wait_for


def states(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_CHECKED), state.contains(pyatspi.STATE_SELECTED)


def read(application):
    frame = application[0]
    buttons = [node for node in frame if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    popup = next((node for node in buttons if node.get_interfaces().count("Text")), None)
    if check(popup is not None, "the pop-up button shows its item as text"):
        check((popup.name, popup.queryText().getText(0, -1)) == ("Home", "Home"),
              "it is called by the chosen item, and reads as that item")

    groups = [node for node in frame if node.getRole() == pyatspi.ROLE_PANEL and node.childCount == 3]
    if not check(len(groups) == 1, "the segmented control holds its three segments"):
        return
    group = groups[0]
    segments = list(group)
    check([(segment.getRole(), segment.name) for segment in segments]
          == [(pyatspi.ROLE_RADIO_BUTTON, label) for label in ("Day", "Week", "Month")],
          "each segment is a radio button called by its label, in reading order")
    check([states(segment) for segment in segments] == [(False, False), (True, True), (False, False)],
          "the chosen segment is the one checked and selected")
    frames = [extents(segment) for segment in segments]
    whole = extents(group)
    check(all(whole.x <= box.x and box.x + box.width <= whole.x + whole.width and box.width > 10 for box in frames)
          and frames[0].x < frames[1].x < frames[2].x, "the segments lie side by side inside the control")
    hit = group.queryComponent().getAccessibleAtPoint(
        frames[2].x + frames[2].width // 2, frames[2].y + frames[2].height // 2, pyatspi.DESKTOP_COORDS)
    check(hit is not None and hit.name == "Month", "the middle of a segment finds that segment")

    action = segments[2].queryAction()
    check((action.nActions, action.getName(0)) == (1, "Press"), "a segment can be pressed")
    action.doAction(0)
    check(wait_for(lambda: [states(segment) for segment in segments] == [(False, False), (False, False), (True, True)]),
          "pressing Month chooses it in place of Week")


run("controls", read)
