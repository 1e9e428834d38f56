#!/usr/bin/env bash
# Runs clang-tidy with the root's .clang-tidy over our own sources in a build
# folder's compile_commands.json: the libraries and the programs, not the
# tests, the benchmarks or the files the build generates (moc, autogen).
# Headers count when they are ours. Any finding fails the run: the findings
# are printed and the exit status is non-zero.
#   scripts/tidy.sh [BUILD_DIR [SOURCE...]]
# BUILD_DIR defaults to build; build it first, so that the generated headers
# the sources include exist. Naming sources checks only those of them that
# are ours (paths from the source root or absolute: a quick check of the
# files one has changed).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
shift || true
only=()
for source in "$@"; do only+=("$(realpath -m "$source")"); done
case $build in /*) ;; *) build=$root/$build ;; esac
database=$build/compile_commands.json
[ -f "$database" ] || { echo "no $database: configure and build first" >&2; exit 1; }
tidy=${CLANG_TIDY:-clang-tidy}
command -v "$tidy" >/dev/null || { echo "$tidy is not installed (scripts/setup.sh installs it)" >&2; exit 1; }

folders='core|platform|widgets|localisation|player|transfer|importer|driveicon|editor|apps'
mapfile -t files < <(python3 - "$database" "$root" "$folders" "${only[@]}" <<'PY'
import json, re, sys
database, root, folders, *only = sys.argv[1:]
ours = re.compile(re.escape(root) + "/(" + folders + ")/.*\\.cpp$")
for name in sorted({entry["file"] for entry in json.load(open(database))}):
    if ours.match(name) and (not only or name in only):
        print(name)
PY
)
((${#files[@]})) || { echo "no sources of ours in $database" >&2; exit 1; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export tidy build logs
header_filter="^$root/($folders)/"
export header_filter
echo "clang-tidy on ${#files[@]} files, $(nproc) at a time" >&2
start=$(date +%s)
# One log per file, so that the findings of files checked side by side do
# not mix; a file whose check fails leaves its log behind.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I{} bash -c '
    log=$logs/$(echo "$1" | tr / _).log
    "$tidy" -p "$build" --quiet --header-filter="$header_filter" "$1" >"$log" 2>&1 && rm -f "$log"
    true' _ {}
echo "clang-tidy took $(($(date +%s) - start)) s" >&2

failed=("$logs"/*.log)
if [ -e "${failed[0]}" ]; then
    # clang-tidy's "N warnings generated" lines say nothing about our files.
    cat "${failed[@]}" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' || true
    echo "clang-tidy: findings in ${#failed[@]} files" >&2
    exit 1
fi
echo "clang-tidy: no findings" >&2
