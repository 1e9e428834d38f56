#!/usr/bin/env bash
# Configures and builds the suite. Usage: build.sh [--sanitize] [TARGET...]
# Without targets it builds everything; songlade_programs is the programs
# and what is installed beside them, songlade_tests those and the tests.
# Prints the build folder on its last line. SONGLADE_WERROR=ON in the
# environment turns compiler warnings into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONGLADE_SANITIZE=ON -DSONGLADE_BENCH=OFF)
    shift
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done

flags+=(-DSONGLADE_WERROR="${SONGLADE_WERROR:-OFF}")

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" -j"$(nproc)" "${targets[@]}" >&2
echo "$dir"
