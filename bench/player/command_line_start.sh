#!/usr/bin/env bash
# The time from `lyredit song.mp3` to the test player playing the song, on
# a private Xvfb display: the median of fresh runs, each timed from the
# start of its process.
#   bench/player/command_line_start.sh [BUILD_DIR] [RUNS]
# The song is the welcome demonstration's 30 s tune with its lyrics, copied
# to a scratch folder; settings go to a throw-away folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${2:-10}
bin=$build/bin
[ -x "$bin/bench_command_line_start" ] || { echo "missing $bin/bench_command_line_start" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
cp assets/welcome/Welcome.MP3 "$scratch/song.mp3"
cp assets/welcome/Welcome.lrc "$scratch/song.lrc"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    for ((i = 0; i < '"$runs"'; i++)); do
        "'"$bin"'/bench_command_line_start" "'"$PWD/$bin"'" "'"$scratch"'/song.mp3"
    done' | tee "$scratch/runs"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { awk -v f="$1" '{ print $f }' "$scratch/runs" | median; }
echo "median of $(wc -l <"$scratch/runs") runs: editor shown $(field 3) ms," \
    "test player shown $(field 8) ms, playing $(field 11) ms"
