#!/usr/bin/env python3
"""Checks that the folders of src/tarsk form a stack: a folder includes only itself and the
folders below it. The stack, from the bottom up, is FLOORS; a new folder must be placed in it.

    check_layers.py SOURCE_ROOT        exit 0 when every include keeps the stack, 1 otherwise
"""
import os
import re
import sys

# From the bottom up. Each folder may include the folders before it.
FLOORS = [
    "enums",       # shared enumerations (SceneType among them)
    "ids",         # key tables and game settings
    "records",     # server records, generated from Records.schema
    "assets",      # the game's manifests and media databases
    "boot",        # server and platform-library configuration
    "screen",      # safe area, screen information, cameras and scalers
    "loader",      # the asset facade
    "masterdata",  # master-table framework, texts, constants, dialogs
    "text",        # amount, date and time texts
    "mst",         # the game's master tables
    "mstloader",   # loading of the master-table sets
    "network",     # the server API transport and calls
    "system",      # application-wide utilities (reset, quit)
    "scene",       # the scene stack
    "sound",       # sound manager and movies
    "data",        # data model, saves, game-state managers
    "ui",          # controls, dialogs, nodes, shell, the shell's installation
    "mgl",         # requests over the platform library
    "login",       # the login step machine
    "download",    # download confirmations
    "platform",    # the platform facade and services
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"tarsk/([a-z0-9_]+)/', re.M)


def main(argv):
    if len(argv) != 2:
        print("usage: check_layers.py SOURCE_ROOT", file=sys.stderr)
        return 2
    root = os.path.join(argv[1], "src", "tarsk")
    floor = {name: i for i, name in enumerate(FLOORS)}
    problems = []
    for entry in sorted(os.listdir(root)):
        if os.path.isdir(os.path.join(root, entry)) and entry not in floor:
            problems.append(f"src/tarsk/{entry}: not in the stack (tools/layers/check_layers.py)")
    for folder in FLOORS:
        base = os.path.join(root, folder)
        for directory, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".inc")):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1)
                    if target in floor and floor[target] > floor[folder]:
                        rel = os.path.relpath(path, argv[1])
                        problems.append(f"{rel}: includes tarsk/{target}/, above tarsk/{folder}/")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
