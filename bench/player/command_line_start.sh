#!/usr/bin/env bash
# The time from `lyredit song.mp3` to the test player playing the song,
# beside a bare Qt Multimedia window playing the same song
# (bench_bare_player), on a private Xvfb display: the medians of
# interleaved fresh runs, each timed from the start of its process, and the
# editor's time to playing as a multiple of the bare window's (the target
# is at most 1.2).
#   bench/player/command_line_start.sh [BUILD_DIR] [RUNS]
# The song is the welcome demonstration's 30 s tune with its lyrics, copied
# to a scratch folder; settings go to a throw-away folder.
set -euo pipefail
. "$(dirname "$0")/../common.sh"
build=$(bench_path "${1:-build}")
runs=${2:-10}
bin=$build/bin
for p in bench_command_line_start bench_bare_player; do
    [ -x "$bin/$p" ] || { echo "missing $bin/$p (build first)" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
cp assets/welcome/Welcome.MP3 "$scratch/song.mp3"
cp assets/welcome/Welcome.lrc "$scratch/song.lrc"

# A run that fails leaves no line and is noted in the failures file.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    runs=$1 bin=$2 scratch=$3
    for ((i = 0; i < runs; i++)); do
        "$bin/bench_command_line_start" "$bin" "$scratch/song.mp3" \
            >>"$scratch/editor" 2>>"$scratch/errors" || echo "lyredit run failed" >>"$scratch/failures"
        "$bin/bench_bare_player" "$scratch/song.mp3" \
            >>"$scratch/bare" 2>>"$scratch/errors" || echo "bare run failed" >>"$scratch/failures"
    done' bash "$runs" "$bin" "$scratch"
touch "$scratch/editor" "$scratch/bare" "$scratch/failures" "$scratch/errors"
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }
field() { awk -v f="$2" '{ print $f }' "$scratch/$1" | median; }
paste -d '|' "$scratch/editor" "$scratch/bare" | sed 's/|/   |   bare: /'
editor_playing=$(field editor 11)
bare_playing=$(field bare 6)
if [ -s "$scratch/failures" ]; then
    echo "failed runs:" >&2
    sort "$scratch/failures" | uniq -c >&2
    sort "$scratch/errors" | uniq -c | tail -n 5 >&2
fi
bench_figure "lyredit song.mp3" "$editor_playing" "no run played"
bench_figure "the bare Qt Multimedia window" "$bare_playing" "no run played"
echo "median of $(wc -l <"$scratch/editor") runs: lyredit song.mp3: editor shown $(field editor 3) ms," \
    "test player shown $(field editor 8) ms, playing $editor_playing ms"
echo "bare Qt Multimedia window: shown $(field bare 3) ms, playing $bare_playing ms"
awk -v e="$editor_playing" -v b="$bare_playing" \
    'BEGIN { r = e / b; printf "lyredit / bare: %.2f (target at most 1.20): %s\n", r, r <= 1.2 ? "within" : "OVER" }'
if [ -s "$scratch/failures" ]; then
    echo "FAILED: some runs gave no figure" >&2
    exit 1
fi
