#!/usr/bin/env bash
# The editor's resident size while it idles with nothing attached, beside
# the 45 MB target, and whether Qt Multimedia or GStreamer were loaded (they
# must not be before the first audio file). On a private Xvfb display, from
# a program folder without first-run markers, with throw-away settings.
#   bench/editor/idle_memory.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
. "$(dirname "$0")/../common.sh"
build=$(bench_path "${1:-build}")
seconds=${2:-5}
bin=$build/bin
[ -x "$bin/lyredit" ] || { echo "missing $bin/lyredit (build first)" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir "$scratch/program"
for f in lyredit Normal.lrcm README.TXT LEGGIMI.TXT songlade_audio.so; do
    cp "$bin/$f" "$scratch/program/"
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$scratch/display")"
XDG_CONFIG_HOME=$scratch/config "$scratch/program/lyredit" >/dev/null 2>&1 &
app=$!
pids+=($app)
sleep "$seconds"

rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$app/status" 2>/dev/null || true)
bench_figure "the idle editor's resident size" "$rss" "lyredit was not running after $seconds s"
printf 'idle resident size: %.1f MB (target < 45 MB)\n' "$(echo "$rss / 1024" | bc -l)"
if grep -qE 'libQt6Multimedia|libgst' "/proc/$app/maps"; then
    echo "Qt Multimedia or GStreamer loaded: yes (they should not be)"
else
    echo "Qt Multimedia or GStreamer loaded: no"
fi
