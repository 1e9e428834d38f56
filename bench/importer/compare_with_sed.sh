#!/usr/bin/env bash
# Times 'lyrimport IN OUT' against sed doing the same work on the same bytes,
# interleaved, and prints the median of each and their ratio, for two inputs:
# - a generated 10 MB text, some lines tagged, against
#   "sed 's/^/[00:00]/' IN > OUT";
# - 10,000 lines tagged in hundredths, "[mm:ss.xx]words", converted in the
#   default mode (whole seconds) against sed cutting the hundredths off, which
#   gives the same bytes.
# The target is lyrimport at most twice sed's time.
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
}' > "$work/plain.txt"

# 10,000 lines, each with a tag in hundredths 0.35 s after the last one.
awk 'BEGIN {
    split("love night heart fire dance rain moon sky sing away tonight dream", w, " ");
    for (line = 0; line < 10000; line++) {
        cs = line * 35;
        s = sprintf("[%02d:%02d.%02d]", int(cs / 6000), int(cs / 100) % 60, cs % 100);
        n = 3 + line % 6;
        for (i = 0; i < n; i++) s = s (i ? " " : "") w[(line * 7 + i * 3) % 12 + 1];
        printf "%s\r\n", s;
    }
}' > "$work/hundredths.txt"

now() { date +%s%N; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR) print a[int((NR + 1) / 2)] }'; }

lyrimport_failed() { echo "FAILED: lyrimport stopped with an error: no figure for it" >&2; exit 1; }
sed_failed() { echo "FAILED: sed stopped with an error: no figure for it" >&2; exit 1; }

# compare NAME INPUT SED-SCRIPT: times both on INPUT and prints the figures.
compare() {
    local name=$1 input=$2 script=$3
    # One warm-up run each, so that both read the file from the page cache.
    "$lyrimport" "$input" "$work/out.lrc" || lyrimport_failed
    sed -E "$script" "$input" > "$work/out.sed" || sed_failed

    : > "$work/times.lyrimport"
    : > "$work/times.sed"
    for _ in $(seq "$runs"); do
        t0=$(now); "$lyrimport" "$input" "$work/out.lrc" || lyrimport_failed; t1=$(now)
        echo $(( (t1 - t0) / 1000 )) >> "$work/times.lyrimport"
        t0=$(now); sed -E "$script" "$input" > "$work/out.sed" || sed_failed; t1=$(now)
        echo $(( (t1 - t0) / 1000 )) >> "$work/times.sed"
    done

    local lyr sed_
    lyr=$(median < "$work/times.lyrimport")
    sed_=$(median < "$work/times.sed")
    bench_figure "lyrimport on the $name input" "$lyr"
    bench_figure "sed on the $name input" "$sed_"
    printf '%s input: %d bytes, %d lines, %d runs each\n' "$name" "$(stat -c %s "$input")" \
        "$(wc -l < "$input")" "$runs"
    printf '  lyrimport  median %7.1f ms\n' "$(echo "$lyr / 1000" | bc -l)"
    printf '  sed        median %7.1f ms\n' "$(echo "$sed_ / 1000" | bc -l)"
    printf '  ratio      %.2f (target at most 2)\n' "$(echo "$lyr / $sed_" | bc -l)"
}

compare "10 MB text" "$work/plain.txt" 's/^/[00:00]/'

compare "hundredths" "$work/hundredths.txt" 's/^\[([0-9]{2}:[0-9]{2})\.[0-9]{2}\]/[\1]/'
# The two did the same work only when they wrote the same bytes.
if ! cmp -s "$work/out.lrc" "$work/out.sed"; then
    echo "FAILED: lyrimport and sed wrote different bytes for the hundredths input" >&2
    exit 1
fi
