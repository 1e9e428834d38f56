#!/usr/bin/env bash
# Builds the Debian package songlade_<version>_<architecture>.deb from the
# release build in build/ (made or brought up to date first) and prints its
# path on its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=$(bash scripts/build.sh | tail -n 1)
rm -f "$dir"/package/songlade_*.deb
(cd "$dir" && cpack -G DEB) >&2
ls "$PWD/$dir"/package/songlade_*.deb
