#!/usr/bin/env bash
# Draws the editor's icon (a note over lyric lines on a blue tile).
set -euo pipefail
cd "$(dirname "$0")"
convert -size 64x64 xc:none \
  -fill '#1d4fa8' -stroke '#0d2f6e' -strokewidth 2 -draw 'roundrectangle 2,2 61,61 12,12' \
  -stroke none -fill '#9fd4ff' -draw 'rectangle 12,40 52,43' -draw 'rectangle 12,48 44,51' \
  -fill white -draw 'ellipse 24,30 7,5 0,360' -draw 'rectangle 29,10 32,30' \
  -draw 'polygon 32,10 44,15 44,20 32,15' \
  songlade.png
