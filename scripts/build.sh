#!/usr/bin/env bash
# Configures and builds the suite. Usage: build.sh [--sanitize]
# Prints the build folder on its last line. SONGLADE_WERROR=ON in the
# environment turns compiler warnings into errors (CI does).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-sanitize
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONGLADE_SANITIZE=ON -DSONGLADE_BENCH=OFF)
fi

flags+=(-DSONGLADE_WERROR="${SONGLADE_WERROR:-OFF}")

cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
