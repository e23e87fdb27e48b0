#!/usr/bin/env python3
"""Looks into a running program through the accessibility bus (AT-SPI):

    atspi_menu.py APP pane              the file view's x y width height
    atspi_menu.py APP items             the labels of the menu items showing
    atspi_menu.py APP item LABEL        the middle of the showing item LABEL

Waits up to 20 s for what it is asked about; ends 1 when it never shows.
"""
import sys
import time

import pyatspi


def walk(node):
    try:
        yield node
        for i in range(node.childCount):
            yield from walk(node.getChildAtIndex(i))
    except Exception:  # a node that went away while we looked
        return


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and name.lower() in app.name.lower():
            return app
    return None


def showing_items(app):
    return [n for n in walk(app) if n.getRoleName() == "menu item" and n.name
            and n.getState().contains(pyatspi.STATE_SHOWING)]


def answer(app, what, label):
    if what == "pane":
        pane = next((n for n in walk(app) if n.getRoleName() == "directory pane"), None)
        if pane is None:
            return None
        e = pane.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return f"{e.x} {e.y} {e.width} {e.height}"
    if what == "items":
        items = showing_items(app)
        return "\n".join(n.name for n in items) if items else None
    item = next((n for n in showing_items(app) if n.name == label), None)
    if item is None:
        return None
    e = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return f"{e.x + e.width // 2} {e.y + e.height // 2}"


def main():
    name, what = sys.argv[1], sys.argv[2]
    label = sys.argv[3] if len(sys.argv) > 3 else ""
    deadline = time.time() + 20
    while time.time() < deadline:
        app = application(name)
        found = answer(app, what, label) if app is not None else None
        if found:
            print(found)
            return 0
        time.sleep(0.3)
    return 1


if __name__ == "__main__":
    sys.exit(main())
