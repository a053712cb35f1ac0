"""Follows the keyboard into a text field as a screen reader does."""

import subprocess

import pyatspi

from reader import check, descendants, extents, run, wait_for


def text_of(node):
    return node.queryText().getText(0, -1)


def read(application):
    fields = [node for node in descendants(application, pyatspi.ROLE_TEXT)
              if node.getState().contains(pyatspi.STATE_EDITABLE)]
    if not check(len(fields) >= 2, "the window has editable text fields"):
        return
    field = fields[1]
    check(not field.getState().contains(pyatspi.STATE_FOCUSED), "no field has the keyboard at first")
    labels = [node.name for node in descendants(application, pyatspi.ROLE_LABEL)]
    check("A label keeps to one line, however much it has to say" in labels, "a label is called what it shows")

    box = extents(field)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True)
    check(wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 10),
          "a click gives the field the keyboard, and it says so")
    subprocess.run(["xdotool", "type", "--delay", "20", "Hello"], check=True)
    check(wait_for(lambda: text_of(field).endswith("Hello"), 10), "what is typed can be read back")


run("text-fields", read)
