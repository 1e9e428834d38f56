#!/usr/bin/env bash
# Runs test_workflow_on_desktop on a real X desktop (Xvfb and openbox, keys
# and clicks from xdotool) with a three-minute song made here by ffmpeg.
# Usage: workflow_on_desktop.sh TEST_PROGRAM. Exits 77 (skipped) when a
# desktop tool is missing.
set -u
program=$1
for tool in Xvfb openbox xdotool ffmpeg; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
source "$(dirname "$0")/../support/xdesktop.sh"
# Three minutes of a song-like tune, a new note each half second.
ffmpeg -hide_banner -loglevel error -y -f lavfi \
    -i "aevalsrc=0.4*sin(2*PI*(330+37*mod(floor(2*t)\,9))*t):s=22050:d=${SONGLADE_WORKFLOW_SECONDS:-180}" \
    -ac 1 -c:a libmp3lame -b:a 32k "$work/song.mp3" || { echo "ffmpeg failed"; exit 1; }
start_desktop
sleep 1
SONGLADE_WORKFLOW_SONG="$work/song.mp3" QT_QPA_PLATFORM=xcb HOME="$work" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" "$program"
