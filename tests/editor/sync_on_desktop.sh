#!/usr/bin/env bash
# Runs test_sync_on_desktop on a real X desktop: Xvfb and openbox, keys
# from xdotool. Usage: sync_on_desktop.sh TEST_PROGRAM. Exits 77 (skipped)
# when a desktop tool is missing.
set -u
program=$1
for tool in Xvfb openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
source "$(dirname "$0")/../support/xdesktop.sh"
start_desktop
sleep 1
QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    "$program"
