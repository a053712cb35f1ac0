"""Reads the day widget's event boxes as a screen reader does: inside the widget each box speaks for its event."""

import pyatspi

from reader import check, extents, run, wait_for

SPOKEN = {
    "Design review": "Design review at Studio 2. Starts on June 10, 2026 at 10:00 AM and ends at 11:30 AM., "
                     "Attendees with mixed response.",
    "Call with the printer": "Call with the printer. Starts on June 10, 2026 at 11:00 AM and ends at 11:30 AM.",
    "Roadmap workshop": "Roadmap workshop at Boardroom. Starts on June 10, 2026 at 3:00 PM and ends at 4:30 PM., "
                        "Attendees with mixed response., Needs action",
    "Design Week": "Design Week. June 10, 2026, All-Day",
    # Saved by another connection after the widget fetched its day.
    "Coffee with Lena": "Coffee with Lena. Starts on June 10, 2026 at 4:45 PM and ends at 5:15 PM.",
}


def inside(inner, outer):
    return (outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width
            and outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height)


def boxes_of(frame):
    return {box.name.split(".")[0].split(" at ")[0]: box for box in frame
            if box.getRole() == pyatspi.ROLE_PANEL and box.description.startswith("This event belongs to calendar")}


def read(application):
    frame = application[0]
    boxes = wait_for(lambda: (found := boxes_of(frame)) and all(title in found for title in SPOKEN) and found, 10)
    if not check(boxes is not None, "the widget shows a box for each of the day's events, the late one too"):
        return
    for title, spoken in SPOKEN.items():
        check(boxes[title].name == spoken, f"the box of {title} says when, where and how it stands")
    check(boxes["Design review"].description == 'This event belongs to calendar "Work".'
          and boxes["Design Week"].description == 'This event belongs to calendar "Home".',
          "each box names its calendar as its help")

    review = boxes["Design review"]
    check([(label.getRole(), label.name) for label in review]
          == [(pyatspi.ROLE_LABEL, "10 AM"), (pyatspi.ROLE_LABEL, "Design review"), (pyatspi.ROLE_LABEL, "Studio 2")],
          "a box's time, title and location can be read one by one")
    box = extents(review)
    check(box.width > 50 and box.height > 20 and inside(box, extents(frame))
          and all(inside(extents(label), box) for label in review), "the box and its texts lie where they are drawn")
    action = review.queryAction()
    check([action.getName(index) for index in range(action.nActions)] == ["Press"], "a box can be pressed to open")

    labels = [node.name for node in frame if node.getRole() == pyatspi.ROLE_LABEL]
    check(labels == ["all-day"], "the hour marks are silent, and the all-day strip says what it holds")


run("day-widget", read)
