# Sourced by the tests that run a program on a real X desktop. Gives them a
# scratch folder $work, a list $pids of what they start (stopped, newest
# first, and $work removed at exit), until_true, and start_desktop, which
# starts Xvfb on a free display and openbox on it.

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a condition for up to $1 tenths of a second. The waits are long
# because a loaded machine (a sanitizer build beside other tests) is slow
# to show a window.
until_true() {
    local tenths=$1
    shift
    for ((t = 0; t < tenths; t++)); do "$@" && return 0; sleep 0.1; done
    return 1
}

start_desktop() {
    # The server picks a free display and writes its number.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    until_true 100 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    openbox >/dev/null 2>&1 &
    pids+=($!)
}
