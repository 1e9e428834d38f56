#!/usr/bin/env python3
"""Fails when our own files include each other in a loop, or a folder
includes a folder above it.

Loops: a file and its header count as one unit (editor/mainwindow.h and
editor/mainwindow.cpp): a loop of units, such as a window's source that
includes a command's header while the command's source includes the
window's header, is reported with the files that close it.

Layers: each folder may include its own files and the folders listed for
it in ALLOWED (and, through them, nothing more: the list is complete, not
transitive). The folder of a file is the first component of its path, so
editor/textbox/x.h belongs to editor. Tests follow the folder they test:
tests/core/... is held to core's list, tests/editor/... to editor's, and an
include of tests/<folder>/... counts as one of <folder>. The shared test
helpers in tests/support sit on platform; tests/desktop checks the
installed programs and is held to apps' list. The benchmarks are left out.

Usage: check-includes.py [SOURCE_ROOT]
"""
import os
import re
import sys

# Bottom to top: core; platform, widgets, localisation; player, transfer,
# importer, driveicon; editor; apps.
BASE = {"core"}
SERVICES = BASE | {"platform", "widgets", "localisation"}
PARTS = SERVICES | {"player", "transfer", "importer", "driveicon"}
ALLOWED = {
    "core": set(),
    "platform": BASE,
    # The animated emblem wakes on the platform's timers, so that tests
    # drive it with a scripted clock: widgets sit on platform too
    # (platform never includes widgets).
    "widgets": BASE | {"platform"},
    # The message language reads "Lang" through the platform's settings
    # store, the catalogue reads the desktop's locale, and the language
    # window shows message boxes: localisation sits on platform (platform
    # never includes localisation).
    "localisation": BASE | {"platform"},
    "player": SERVICES,
    "transfer": SERVICES,
    "importer": SERVICES,
    "driveicon": SERVICES,
    "editor": PARTS,
    "apps": PARTS | {"editor"},
}
FOLDERS = list(ALLOWED)
# Test folders that test no single folder of their own name.
TEST_LAYERS = {"support": "platform", "desktop": "apps"}

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit(path):
    return os.path.splitext(path)[0]


def layer(path):
    """The folder whose rules a file follows, or None for files outside
    the check."""
    parts = path.split("/")
    if parts[0] == "tests" and len(parts) > 2:
        return TEST_LAYERS.get(parts[1], parts[1] if parts[1] in ALLOWED else None)
    return parts[0] if parts[0] in ALLOWED and len(parts) > 1 else None


def sources(root):
    for top in FOLDERS + ["tests"]:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")


def resolve(root, path, target):
    """Our file that an include names: beside the including file first,
    then from the source root; None for a header of Qt or the system."""
    for candidate in (os.path.join(os.path.dirname(path), target), target):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def read_edges(root):
    """(including file, included file) for every include of our own files."""
    for path in sources(root):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for target in include.findall(text):
            found = resolve(root, path, target)
            if found:
                yield path, found


def upward_includes(edges):
    bad = []
    for path, target in edges:
        src, dst = layer(path), layer(target)
        if src and dst and dst != src and dst not in ALLOWED[src]:
            bad.append((path, target, src, dst))
    return bad


def include_loops(edges):
    graph = {}
    for path, target in edges:
        if path.startswith("tests/"):
            continue
        a, b = unit(path), unit(target)
        if a != b:
            graph.setdefault(a, {})[b] = path

    # Tarjan's strongly connected components: any with more than one unit is a loop.
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, {}):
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
    for v in list(graph):
        if v not in index:
            visit(v)
    return graph, loops


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                           else os.path.join(os.path.dirname(__file__), ".."))
    edges = list(read_edges(root))
    failed = False

    graph, loops = include_loops(edges)
    for loop in loops:
        members = set(loop)
        print("Include loop: " + " <-> ".join(loop))
        for a in loop:
            for b, by in sorted(graph.get(a, {}).items()):
                if b in members:
                    print(f"  {by} includes {b}.h")
        failed = True

    for path, target, src, dst in upward_includes(edges):
        allowed = ", ".join(sorted(ALLOWED[src])) or "no other folder"
        print(f"Upward include: {path} includes {target} ({src} may include {allowed})")
        failed = True

    if failed:
        sys.exit(1)
    print(f"No include loops among {len(graph)} units; "
          f"{len(edges)} includes keep to the folder layers")


if __name__ == "__main__":
    main()
