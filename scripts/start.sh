#!/usr/bin/env bash
# Installs what is missing, builds the programs (not the tests and
# benchmarks), and starts the lyrics editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=$(bash scripts/build.sh songlade_programs | tail -n 1)
exec "$dir/bin/lyredit" "$@"
