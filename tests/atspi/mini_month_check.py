"""Reads the demo's mini-months as a screen reader does."""

import pyatspi

from reader import check, descendants, extents, run, wait_for


def inside(inner, outer):
    return (outer.x <= inner.x and inner.x + inner.width <= outer.x + outer.width
            and outer.y <= inner.y and inner.y + inner.height <= outer.y + outer.height)


def read(application):
    grids = wait_for(lambda: (found := descendants(application, pyatspi.ROLE_TABLE)) and len(found) == 3 and found, 10)
    if not check(grids is not None, "the window shows three grids"):
        return
    full, _, plain = grids
    check([grid.name for grid in grids] == ["June"] * 3, "each grid is called by its month")
    check([grid.childCount for grid in grids] == [42, 30, 30],
          "the grid with neighbouring days has six full weeks, the others June's days alone")

    table = full.queryTable()
    check((table.nRows, table.nColumns) == (6, 7), "the full grid has 6 rows of 7 days")
    check(table.getAccessibleAt(0, 0).name == "Sunday, May 31, 2026", "it begins with the Sunday before June")
    today = table.getAccessibleAt(1, 3)
    check(today.name == "Wednesday, June 10, 2026", "row 1, column 3 is the 10th")
    table = plain.queryTable()
    check((table.nRows, table.getAccessibleAt(0, 0), table.getAccessibleAt(0, 1).name)
          == (5, None, "Monday, June 1, 2026"), "the plain grid has 5 rows, and June begins in its Monday's column")

    selected = [[cell.name for cell in grid if cell.getState().contains(pyatspi.STATE_SELECTED)] for grid in grids]
    check(selected == [["Wednesday, June 10, 2026"]] * 3, "the chosen day is the one selected cell of each grid")

    cell = extents(today)
    check(cell.width > 10 and cell.height > 10 and inside(cell, extents(full)), "the cell lies inside its grid")
    hit = full.queryComponent().getAccessibleAtPoint(
        cell.x + cell.width // 2, cell.y + cell.height // 2, pyatspi.DESKTOP_COORDS)
    check(hit is not None and hit.name == today.name, "the middle of the cell finds that cell")

    frame = full.parent
    arrows = [child for child in frame if child.getRole() == pyatspi.ROLE_PUSH_BUTTON and child.name == "next month"]
    if not check(len(arrows) == 2, "the months with arrows have one called next month"):
        return
    action = arrows[0].queryAction()
    check((action.nActions, action.getName(0)) == (1, "Press"), "the arrow can be pressed")
    action.doAction(0)
    if check(wait_for(lambda: full.name == "July" and full.childCount == 42, 10), "pressing it shows July"):
        check(full.queryTable().getAccessibleAt(0, 0).name == "Sunday, June 28, 2026", "July's grid begins on June 28")
    check(any(child.name == "July 2026" for child in frame if child.getRole() == pyatspi.ROLE_LABEL),
          "the month's title says July 2026")


run("mini-month", read)
