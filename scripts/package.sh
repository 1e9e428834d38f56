#!/usr/bin/env bash
# Builds the Debian package songlade_<version>_<architecture>.deb from the
# release build in build/ (its programs and desktop files made or brought up
# to date first; the tests and benchmarks are not needed) and prints its
# path on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=$(bash scripts/build.sh songlade_programs | tail -n 1)
rm -f "$dir"/package/songlade_*.deb
# The files in the package take the time of the last commit, so that two
# builds of one commit give the same bytes.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH
(cd "$dir" && cpack -G DEB) >&2
ls "$PWD/$dir"/package/songlade_*.deb
