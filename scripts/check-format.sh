#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from .clang-format's style.
# Usage: check-format.sh [--fix]   (--fix: reformat the files in place)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "Code differs from .clang-format: run bash scripts/check-format.sh --fix" >&2
    exit 1
fi
