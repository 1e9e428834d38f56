#!/usr/bin/env bash
# Installs what is missing, builds, and starts the lyrics editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=$(bash scripts/build.sh | tail -n 1)
exec "$dir/bin/lyredit" "$@"
