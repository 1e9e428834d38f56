#!/usr/bin/env bash
# Start-up of lyredit to its shown window, beside a bare Qt window built the
# same way: median of interleaved runs on a private Xvfb display, until the
# window is mapped and until the program has first drawn into it.
#   bench/editor/startup.sh [BUILD_DIR] [RUNS]
# The editor's settings go to a throw-away folder, never the user's.
set -euo pipefail
. "$(dirname "$0")/../common.sh"
build=$(bench_path "${1:-build}")
runs=${2:-20}
bin=$build/bin
for p in bench_startup bench_bare_window lyredit; do
    [ -x "$bin/$p" ] || { echo "missing $bin/$p (build first)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
# lyredit runs from a program folder of its own, with its files but without
# the first-run markers: a plain start, and the build's markers stay.
mkdir "$scratch/program"
for f in lyredit Normal.lrcm README.TXT LEGGIMI.TXT songlade_audio.so; do
    cp "$bin/$f" "$scratch/program/"
done

xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$bin/bench_startup" "$runs" "$bin/bench_bare_window" "$scratch/program/lyredit"
