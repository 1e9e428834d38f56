#!/usr/bin/env bash
# Times 'lyrimport IN OUT' against "sed 's/^/[00:00]/' IN > OUT" on a
# generated 10 MB text, interleaved, and prints the median of each.
# Usage: compare_with_sed.sh [path/to/lyrimport] [runs]
set -euo pipefail
. "$(dirname "$0")/../common.sh"

lyrimport=$(bench_path "${1:-build/bin/lyrimport}")
runs=${2:-9}
[ -x "$lyrimport" ] || { echo "no program at $lyrimport: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 10 MB of lyric-like lines with CR LF breaks: some tagged, some empty.
awk 'BEGIN {
    split("love night heart fire dance rain moon sky sing away tonight dream", w, " ");
    size = 0; line = 0;
    while (size < 10 * 1024 * 1024) {
        if (line % 9 == 0) s = "";
        else {
            s = (line % 5 == 0) ? sprintf("[%02d:%02d]", int(line / 60) % 100, line % 60) : "";
            n = 3 + line % 6;
            for (i = 0; i < n; i++) s = s w[(line * 7 + i * 3) % 12 + 1] " ";
        }
        printf "%s\r\n", s;
        size += length(s) + 2; line++;
    }
}' > "$work/in.txt"

now() { date +%s%N; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)] }'; }

lyrimport_failed() { echo "FAILED: lyrimport stopped with an error: no figure for it" >&2; exit 1; }

# One warm-up run each, so that both read the file from the page cache.
"$lyrimport" "$work/in.txt" "$work/out.lrc" || lyrimport_failed
sed 's/^/[00:00]/' "$work/in.txt" > "$work/out.sed"

: > "$work/times.lyrimport"
: > "$work/times.sed"
for _ in $(seq "$runs"); do
    t0=$(now); "$lyrimport" "$work/in.txt" "$work/out.lrc" || lyrimport_failed; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >> "$work/times.lyrimport"
    t0=$(now); sed 's/^/[00:00]/' "$work/in.txt" > "$work/out.sed"; t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >> "$work/times.sed"
done

lyr=$(median < "$work/times.lyrimport")
sed_=$(median < "$work/times.sed")
bench_figure lyrimport "$lyr"
bench_figure sed "$sed_"
printf 'input      %d bytes, %d runs each\n' "$(stat -c %s "$work/in.txt")" "$runs"
printf 'lyrimport  median %6.1f ms\n' "$(echo "$lyr / 1000" | bc -l)"
printf 'sed        median %6.1f ms\n' "$(echo "$sed_ / 1000" | bc -l)"
printf 'ratio      %.2f\n' "$(echo "$lyr / $sed_" | bc -l)"
