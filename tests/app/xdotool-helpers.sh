# Waiting for and answering the real program's windows on an X server;
# sourced by the tests that drive it with xdotool.

# Waits up to five seconds for a condition.
within() {
    for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
    return 1
}
# Presses keys until the condition holds, three times at most: on a busy
# machine the window may take the keyboard a moment after it shows.
pressUntil() {
    local keys=$1
    shift
    for _ in 1 2 3; do
        xdotool key $keys
        within "$@" && return 0
    done
    return 1
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
notShown() { ! shown "$1"; }
ended() { ! kill -0 "$1" 2>/dev/null; }
# Starts a program in the background with its output in LOG and waits until
# a window titled TITLE shows; sets pid. Under load the private X server now
# and then refuses a connection for a moment (xdotool sees it too): a program
# that ended of that alone is started again, twice at most.
startShowing() {
    local title=$1 log=$2
    shift 2
    for _ in 1 2 3; do
        "$@" >"$log" 2>&1 &
        pid=$!
        within shown "$title" && return 0
        ended "$pid" && grep -q "could not connect to display" "$log" || return 1
        wait "$pid" 2>/dev/null || true
        echo "a start could not reach the X server; starting again" >&2
        sleep 0.5
    done
    return 1
}
