#!/usr/bin/env python3
"""Checks that includes in src/ point one way, and that large libraries stay out of our headers."""
import graphlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = re.search(r"set\(TOLVO_FOLDERS ([^)]*)\)", (ROOT / "cmake/Folders.cmake").read_text())[1].split()
HIDDEN_LIBRARIES = re.compile(r"SDL|GLES|EGL/|GL/|curl/|asio|unicode/|AL/|google/protobuf|simdjson")

problems = []
engine_uses = {}
for file in sorted((ROOT / "src").rglob("*")):
    if file.suffix not in (".h", ".cpp"):
        continue
    here = file.relative_to(ROOT / "src")
    for bracket, name in re.findall(r'^#include ([<"])([^>"]+)', file.read_text(), re.MULTILINE):
        there = name.split("/")
        if bracket == "<":
            if file.suffix == ".h" and HIDDEN_LIBRARIES.match(name):
                problems.append(f"{here}: <{name}> belongs in a .cpp file")
        elif there[0] not in FOLDERS:
            problems.append(f'{here}: "{name}" must be written from src/')
        elif FOLDERS.index(there[0]) > FOLDERS.index(here.parts[0]):
            problems.append(f'{here}: "{name}" lies in a higher folder')
        elif here.parts[0] == "engine" and there[1] != here.parts[1]:
            engine_uses.setdefault(here.parts[1], set()).add(there[1])

try:
    graphlib.TopologicalSorter(engine_uses).prepare()
except graphlib.CycleError as cycle:
    problems.append("engine folders include each other: " + " <- ".join(cycle.args[1]))

sys.exit("\n".join(problems) or None)
