#!/usr/bin/env bash
# The karaoke test player on a real X desktop (Xvfb, openbox), as a person
# sees it after `lyredit song.mp3`: a player without title bar or window
# buttons (openbox puts minimise, maximise and close on every title bar it
# draws), fixed in size, moved by a drag on its body, closed by a double
# click on its button, after which the editor is back. Then the same start
# without the audio module beside the program: the test player closes by
# itself and the editor, back, says why in a message box.
# Usage: testplayer_on_desktop.sh LYREDIT AUDIO_MODULE SONG.mp3 (a song of
# some seconds). Exits 77 (skipped) when a desktop tool is missing.
set -u
lyredit=$1
module=$2
song=$3
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

source "$(dirname "$0")/../support/xdesktop.sh"
# A program folder of its own, without the first-run markers of the build.
mkdir "$work/program" "$work/music"
cp "$lyredit" "$module" "$work/program/"
lyredit=$work/program/lyredit
cp "$song" "$work/music/song.mp3"
printf '[00:00]one\r\n[00:02]two\r\n[00:04]three\r\n' >"$work/music/song.lrc"
fail() { echo "$*"; cat "$work/log"; exit 1; }

start_desktop
sleep 1

start() {
    (cd "$work/music" && QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work" exec "$lyredit" song.mp3) >"$work/log" 2>&1 &
    app=$!
    pids+=($app)
}
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
player_shown() { [ -n "$(shown 'Test LRC file')" ]; }
player_gone() { ! player_shown; }
editor_shown() { [ -n "$(shown '^Songlade v')" ]; }

start
until_true 150 player_shown || fail "the test player did not show"
player=$(shown 'Test LRC file')
# No frame from the window manager: no title bar, so no buttons on it.
extents=$(xprop -id "$player" _NET_FRAME_EXTENTS)
[[ $extents == *"= 0, 0, 0, 0" ]] || fail "the window manager framed the test player: $extents"
hints=$(xprop -id "$player" WM_NORMAL_HINTS)
[[ $hints == *"minimum size: 400 by 150"* && $hints == *"maximum size: 400 by 150"* ]] ||
    fail "the test player is not fixed in size: $hints"

# A drag on the body moves it.
before=$(xdotool getwindowgeometry "$player" | awk '/Position/ {print $2}')
xdotool mousemove --window "$player" 200 14 mousedown 1
sleep 0.3
xdotool mousemove_relative 20 10
sleep 0.2
xdotool mousemove_relative 40 30
sleep 0.3
xdotool mouseup 1
moved() { [ "$(xdotool getwindowgeometry "$player" | awk '/Position/ {print $2}')" != "$before" ]; }
until_true 30 moved || fail "a drag on the body did not move the test player"

# A double click on its button closes it, and the editor comes back.
xdotool mousemove --window "$player" 74 75 click --repeat 2 --delay 80 1
until_true 100 player_gone || fail "a double click did not close the test player"
until_true 100 editor_shown || fail "the editor did not come back"
kill "$app"
wait "$app" 2>/dev/null

# Without the audio module nothing can play: the editor comes back and says
# so in a box titled "Songlade"; OK closes it.
rm "$work/program/$(basename "$module")"
start
message_shown() { [ -n "$(shown '^Songlade$')" ]; }
until_true 150 message_shown || fail "no message without the audio module"
until_true 50 player_gone || fail "the test player stayed open"
until_true 50 editor_shown || fail "the editor is not back under the message"
xdotool key --window "$(shown '^Songlade$')" Return
message_gone() { ! message_shown; }
until_true 100 message_gone || fail "OK did not close the message"
editor_shown || fail "the editor went away"
echo "the test player on the desktop: as expected"
