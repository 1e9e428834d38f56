#!/usr/bin/env bash
# CPU used by the editor window, shown and idle, minimised and hidden, on a
# private Xvfb display with a window manager and a notification area (so
# Minimize really hides the editor).
#   bench/editor/cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
. "$(dirname "$0")/../common.sh"
build=$(bench_path "${1:-build}")
seconds=${2:-10}
[ -x "$build/bin/bench_editor_cpu" ] || { echo "missing $build/bin/bench_editor_cpu" >&2; exit 1; }

display=:$((200 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
trayer --edge bottom --align right --widthtype pixel --width 120 >/dev/null 2>&1 &
pids+=($!)
sleep 1
out=$("$build/bin/bench_editor_cpu" --seconds "$seconds") || {
    echo "$out"
    echo "FAILED: bench_editor_cpu stopped with an error" >&2
    exit 1
}
echo "$out"
for phase in "shown, idle" minimised hidden; do
    bench_figure "$phase" "$(awk -v p="$phase:" 'index($0, p) == 1 { sub(/^[^:]*: */, ""); print $1 }' <<<"$out")"
done
