#!/usr/bin/env python3
"""Fails when our own files include each other in a loop.

A file and its header count as one unit (editor/mainwindow.h and
editor/mainwindow.cpp): a loop of units, such as a window's source that
includes a command's header while the command's source includes the
window's header, is reported with the files that close it.
Usage: check-includes.py [SOURCE_ROOT]
"""
import os
import re
import sys

root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
folders = ["core", "platform", "widgets", "localisation", "editor", "player", "transfer",
           "importer", "driveicon", "apps"]
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit(path):
    return os.path.splitext(path)[0]


edges = {}
for folder in folders:
    for dirpath, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(dirpath, name), root)
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in include.findall(text):
                if not os.path.exists(os.path.join(root, target)):
                    continue  # a header of Qt, the system, or beside the file
                a, b = unit(path), unit(target)
                if a != b:
                    edges.setdefault(a, {})[b] = path

# Tarjan's strongly connected components: any with more than one unit is a loop.
index, low, stack, on_stack, loops = {}, {}, [], set(), []


def visit(v):
    index[v] = low[v] = len(index)
    stack.append(v)
    on_stack.add(v)
    for w in edges.get(v, {}):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.append(w)
            if w == v:
                break
        if len(component) > 1:
            loops.append(sorted(component))


sys.setrecursionlimit(10000)
for v in list(edges):
    if v not in index:
        visit(v)

for loop in loops:
    members = set(loop)
    print("Include loop: " + " <-> ".join(loop))
    for a in loop:
        for b, by in sorted(edges.get(a, {}).items()):
            if b in members:
                print(f"  {by} includes {b}.h")
if loops:
    sys.exit(1)
print(f"No include loops among {len(edges)} units")
