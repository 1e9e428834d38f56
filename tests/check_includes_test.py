#!/usr/bin/env python3
"""Runs scripts/check-includes.py on small made-up trees: an include that
goes up a layer or round a loop fails it, with the offending files named;
includes that keep to the layers pass.
Usage: check_includes_test.py CHECK_INCLUDES_SCRIPT"""
import os
import subprocess
import sys
import tempfile

script = sys.argv[1]

# (what the case is, files of the tree, should it pass, text the report holds)
cases = [
    ("downward includes pass",
     {"core/a.h": "", "platform/b.h": '#include "core/a.h"\n',
      "editor/textbox/c.cpp": '#include "platform/b.h"\n#include "editor/d.h"\n',
      "editor/d.h": "", "apps/x/main.cpp": '#include "editor/d.h"\n',
      "tests/editor/t.cpp": '#include "editor/d.h"\n#include "helper.h"\n',
      "tests/editor/helper.h": '#include "../support/s.h"\n',
      "tests/support/s.h": '#include "platform/b.h"\n'},
     True, "keep to the folder layers"),
    ("core including a window fails",
     {"core/a.h": '#include "editor/w.h"\n', "editor/w.h": ""},
     False, "Upward include: core/a.h includes editor/w.h"),
    ("a subfolder belongs to its first folder",
     {"platform/audio/p.cpp": '#include "player/q.h"\n', "player/q.h": ""},
     False, "Upward include: platform/audio/p.cpp includes player/q.h"),
    ("siblings do not include each other",
     {"player/p.h": '#include "transfer/t.h"\n', "transfer/t.h": ""},
     False, "Upward include: player/p.h includes transfer/t.h"),
    ("a test follows the folder it tests",
     {"tests/core/t.cpp": '#include "../platform/helper.h"\n',
      "tests/platform/helper.h": ""},
     False, "Upward include: tests/core/t.cpp includes tests/platform/helper.h"),
    ("a loop fails",
     {"editor/a.h": "", "editor/a.cpp": '#include "editor/b.h"\n',
      "editor/b.cpp": '#include "editor/a.h"\n', "editor/b.h": ""},
     False, "Include loop: editor/a <-> editor/b"),
]

failures = 0
for name, files, passes, expected in cases:
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
    if (run.returncode == 0) != passes or expected not in run.stdout:
        failures += 1
        print(f"FAIL {name}: exit {run.returncode}\n{run.stdout}{run.stderr}")
    else:
        print(f"ok   {name}")
sys.exit(1 if failures else 0)
