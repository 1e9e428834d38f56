# What the benchmark scripts share; each sources it first thing:
#   . "$(dirname "$0")/../common.sh"
# It notes the folder the script was started from, then moves to the source
# root, where the scripts find their fixtures.
bench_caller=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bench_root=$PWD

# A path given on the command line, made absolute: a relative path is read
# from the folder the script was started from, or, when nothing is there,
# from the source root (so `build` finds the source tree's build folder).
bench_path() {
    case $1 in
        /*) printf '%s\n' "$1" ;;
        *) if [ -e "$bench_caller/$1" ]; then printf '%s\n' "$bench_caller/$1"; else printf '%s\n' "$bench_root/$1"; fi ;;
    esac
}

# Stops the benchmark with an error when a figure it compares is missing:
#   bench_figure WHAT VALUE
# A comparison with an empty side would print a ratio of zero that looks
# like a result.
bench_figure() {
    if ! [[ $2 =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
        echo "FAILED: no figure for $1${3:+ ($3)}" >&2
        exit 1
    fi
}
