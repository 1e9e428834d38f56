#!/usr/bin/env bash
# The editor's notification icon on a real X desktop (Xvfb, openbox,
# trayer), driven by xdotool as a person would: Minimize from the icon's
# File menu, then one left click on the icon must bring the editor back,
# every time. Every fifth time the icon's right click must offer the Restore
# menu while the editor is off the screen.
# Usage: tray_on_desktop.sh LYREDIT [TRIES] (50 tries unless told). Exits
# 77 (skipped) when a desktop tool is missing.
set -u
lyredit=$1
tries=${2:-50}
for tool in Xvfb openbox trayer xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

source "$(dirname "$0")/../support/xdesktop.sh"
# A program folder of its own: the build's lyredit has the first-run
# markers beside it, which a start here must neither use nor take away.
mkdir "$work/program"
cp "$lyredit" "$work/program/lyredit"
lyredit=$work/program/lyredit

start_desktop
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
pids+=($!)
sleep 1

# On this desktop, whatever platform the other tests use.
QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" \
    "$lyredit" >"$work/log" 2>&1 &
app=$!
pids+=($app)

editor_shown() { [ -n "$(xdotool search --onlyvisible --name '^Songlade v' 2>/dev/null)" ]; }
editor_gone() { ! editor_shown; }
icon_window() { xwininfo -root -tree 2>/dev/null | awk '/\("lyredit" "lyredit"\)  22x22/ {print $1; exit}'; }
# Mapped windows of the program: the editor, the icon, open menus.
mapped() { xdotool search --onlyvisible --classname lyredit 2>/dev/null | wc -l; }
menu_open() { [ "$(mapped)" -gt "$1" ]; }
# No menu open: the icon, and the editor when it is shown.
menus_closed() { [ "$(mapped)" -le "$(editor_shown && echo 2 || echo 1)" ]; }

until_true 100 editor_shown || { echo "the editor did not show"; cat "$work/log"; exit 1; }
until_true 100 test -n "$(icon_window)" || { echo "no icon in the notification area"; exit 1; }
icon=$(icon_window)

# Opens the icon's menu and picks an item by its access key. A right click
# that lands while the last menu still holds the pointer opens nothing, so
# it is tried again, as a person would.
menu_key() {
    local before attempt
    until_true 100 menus_closed || return 1
    before=$(mapped)
    for attempt in 1 2 3; do
        xdotool mousemove --window "$icon" 11 11 click 3
        if until_true 30 menu_open "$before"; then
            xdotool key "$1"
            return 0
        fi
    done
    return 1
}

failures=0
for ((try = 1; try <= tries; try++)); do
    menu_key i || { echo "try $try: no File menu"; failures=$((failures + 1)); continue; }
    until_true 100 editor_gone || { echo "try $try: Minimize left the editor on screen"; failures=$((failures + 1)); continue; }
    if ((try % 5 == 0)); then
        # The Restore menu's only item is "&Restore window"; in the File
        # menu "r" would be the disabled Recognize Text.
        menu_key r || { echo "try $try: no menu off screen"; failures=$((failures + 1)); continue; }
    else
        xdotool mousemove --window "$icon" 11 11 click 1
    fi
    if ! until_true 100 editor_shown; then
        echo "try $try: the editor stayed hidden"
        failures=$((failures + 1))
        xdotool mousemove --window "$icon" 11 11 click 1 # bring it back for the next try
        until_true 100 editor_shown
    fi
done
echo "$failures failures in $tries tries"
[ "$failures" -eq 0 ]
