#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what assistive tools find in a running program through AT-SPI: each object's role, name,
description, states, actions and value, indented by depth.

    accessibility-tree.py [PROGRAM]     (default: korvid)

Needs python3-pyatspi and the program running on the same accessibility bus, with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 for a Qt program (see the README).
"""
import sys

import pyatspi

SHOWN_STATES = {
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_SELECTED: "selected",
    pyatspi.STATE_MODAL: "modal",
    pyatspi.STATE_VISITED: "visited",
    pyatspi.STATE_SENSITIVE: "sensitive",
    pyatspi.STATE_SHOWING: "showing",
}


def describe(node):
    states = node.getState()
    line = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" ({node.description!r})"
    line += " [" + " ".join(name for state, name in SHOWN_STATES.items() if states.contains(state)) + "]"
    try:
        action = node.queryAction()
        line += " actions: " + ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        pass
    try:
        value = node.queryValue()
        line += f" value: {value.currentValue:g} in {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        line += f" text: {text.getText(0, -1)!r}"
    except NotImplementedError:
        pass
    return line


def walk(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "korvid"
    found = False
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == program:
            walk(application)
            found = True
    if not found:
        sys.exit(f"{program} is not on the accessibility bus")


if __name__ == "__main__":
    main()
