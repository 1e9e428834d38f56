#!/usr/bin/env bash
# Copies a 50 MB audio file to a FAT image mounted with fusefat: the
# program's copier (flushed to the drive) against cp + sync, interleaved,
# and the longest pause of the transfer window's event loop during the
# copy. Measured twice: on an idle machine, and with two busy loops beside
# it (the load a user's other programs put on it). Prints the medians
# beside the targets.
# Usage: copy_vs_cp.sh [path/to/bench_copy] [runs]
set -euo pipefail
. "$(dirname "$0")/../common.sh"

bench=$(bench_path "${1:-build/bin/bench_copy}")
runs=${2:-7}
[ -x "$bench" ] || { echo "no program at $bench: build first" >&2; exit 1; }
support=tests/support/fatimage.sh

work=$(mktemp -d)
busy=()
stop_load() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
    busy=()
}
cleanup() {
    stop_load
    bash "$support" unmount "$work/pen" >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/song"
head -c $((50 * 1024 * 1024)) /dev/urandom > "$work/song/song.mp3"
bash "$support" make "$work/pen.img" $((128 * 1024))
bash "$support" mount "$work/pen.img" "$work/pen" >/dev/null 2>&1

now() { date +%s%N; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)] }'; }

# One set of runs, interleaved, so that the machine's mood slows both alike.
measure() {
    local label=$1
    : > "$work/times.cp"
    : > "$work/times.copier"
    : > "$work/times.window"
    : > "$work/pauses"
    : > "$work/idle"
    for _ in $(seq "$runs"); do
        rm -f "$work/pen/song.mp3"; sync
        t0=$(now); cp "$work/song/song.mp3" "$work/pen/song.mp3"; sync; t1=$(now)
        echo $(( (t1 - t0) / 1000 )) >> "$work/times.cp"
        rm -f "$work/pen/song.mp3"; sync
        out=$("$bench" "$work/song/song.mp3" "$work/pen" 1 2>"$work/errors") || {
            cat "$work/errors" >&2
            echo "FAILED: bench_copy stopped with an error" >&2
            exit 1
        }
        awk '/^copier_ms/ { print $2 }' <<< "$out" >> "$work/times.copier"
        awk '/^window_transfer_ms/ { print $2 }' <<< "$out" >> "$work/times.window"
        awk '/^longest_pause_ms/ { print $2 }' <<< "$out" >> "$work/pauses"
        awk '/^longest_idle_pause_ms/ { print $2 }' <<< "$out" >> "$work/idle"
    done

    local cp_ms copier_ms window_ms pause_ms pause_median idle_ms
    cp_ms=$(median < "$work/times.cp" | awk '{ printf "%.1f", $1 / 1000 }')
    copier_ms=$(median < "$work/times.copier")
    window_ms=$(median < "$work/times.window")
    pause_ms=$(sort -n "$work/pauses" | tail -n 1)
    pause_median=$(median < "$work/pauses")
    idle_ms=$(sort -n "$work/idle" | tail -n 1)
    bench_figure "cp + sync" "$cp_ms"
    bench_figure "the copier" "$copier_ms"
    bench_figure "the whole transfer" "$window_ms"
    bench_figure "the event loop's pauses" "$pause_ms"
    bench_figure "the idle window's pauses" "$idle_ms"

    printf '\n%s (load average %s)\n' "$label" "$(cut -d' ' -f1 /proc/loadavg)"
    printf '  cp + sync       median %8.1f ms\n' "$cp_ms"
    printf '  copier          median %8.1f ms   ratio %.2f (target <= 1.20)\n' \
        "$copier_ms" "$(echo "$copier_ms / $cp_ms" | bc -l)"
    printf '  whole transfer  median %8.1f ms   ratio %.2f (song.lrc too, 100 ms steps)\n' \
        "$window_ms" "$(echo "$window_ms / $cp_ms" | bc -l)"
    printf '  longest pause of the event loop   %6.1f ms worst run, %.1f ms median run (target <= 50)\n' \
        "$pause_ms" "$pause_median"
    printf '    the same window idle, no copy    %6.1f ms worst run (what the machine allows)\n' \
        "$idle_ms"
}

printf 'file            50 MB to a FAT image (fusefat), %d runs each\n' "$runs"
measure "idle"
for _ in 1 2; do
    bash -c 'while :; do :; done' &
    busy+=("$!")
done
measure "loaded: two busy loops beside it"
stop_load
