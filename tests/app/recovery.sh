#!/usr/bin/env bash
# Recovery copies through the real program on an X server of its own: a copy
# of unsaved work survives kill -9 and comes back at the next start; copies
# written while the program is killed at random moments always load whole;
# two programs at once leave each other's copies alone; a normal end, a save
# and "Nein" leave nothing behind; an idle start writes none; a copy of a
# file opened by a relative name saves to that file from any folder.
# Usage: recovery.sh PROGRAM [KILLS]   (KEEP=1 keeps the work folder to look at)
set -euo pipefail
program=$(realpath "${1:?usage: recovery.sh PROGRAM [KILLS]}")
kills=${2:-200}
work=$(mktemp -d)
server=0
cleanup() {
    for p in $(jobs -p); do kill -9 "$p" 2>/dev/null || true; done
    [ "$server" != 0 ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    [ "${KEEP:-0}" = 1 ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL (lines ${BASH_LINENO[*]}): $*"; failures=$((failures + 1)); }

source "$(dirname "$0")/xdotool-helpers.sh"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
within test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
# The number comes a moment before the server takes clients: a program
# started before that cannot connect and aborts.
within sh -c 'xdpyinfo >/dev/null 2>&1' || { echo "Xvfb does not answer"; exit 1; }
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb
# The main window where the clicks below land, as a stored place.
mkdir -p "$XDG_CONFIG_HOME"
printf '[KORVEX]\nwindow-x=20\nwindow-y=10\nwindow-w=500\nwindow-h=330\n' >"$XDG_CONFIG_HOME/vektorbau.ini"
folder="$work/data/vektorbau/recovery"
copies() { ls "$folder"/copy-*.vek 2>/dev/null || true; }
copyCount() { copies | wc -l; }
hasCopies() { [ "$(copyCount)" -ge "$1" ]; }
copiesAre() { [ "$(copyCount)" -eq "$1" ]; }
gone() { [ ! -e "$1" ]; }

INFORMATION='^V\.e\.K\.$' QUESTION='^Vektorbau$' SAVE_QUESTION='^Vektorbau$' COMMENT='^Kommentar zur Konstruktion$'

# Starts the program (arguments: its command line); the question about a
# copy is answered with the given keys (Return: Ja, Escape: Nein), "none"
# when no question may come. Sets pid.
start() {
    local answer=$1
    shift
    # The information dialog greets a first start only, before any settings are written.
    if [ -f "$XDG_CONFIG_HOME/vektorbau.ini" ]; then
        startShowing '^Werkzeuge$' "$work/program.log" env VEK_RECOVERY_INTERVAL_MS="${interval:-100}" "$program" "$@" ||
            { fail "no palette: $(head -c 2000 "$work/program.log")"; return 1; }
    else
        startShowing "$INFORMATION" "$work/program.log" env VEK_RECOVERY_INTERVAL_MS="${interval:-100}" "$program" "$@" ||
            { fail "no information dialog: $(head -c 2000 "$work/program.log")"; return 1; }
        pressUntil Return notShown "$INFORMATION" || { fail "the information dialog did not take Return"; return 1; }
    fi
    if [ "$answer" = none ]; then
        sleep 0.5
        shown "$QUESTION" && { fail "asked about a copy that is not to be offered"; return 1; }
    else
        within shown "$QUESTION" || { fail "no question about the copy"; return 1; }
        pressUntil "$answer" notShown "$QUESTION" || { fail "the question did not take $answer"; return 1; }
    fi
    within shown '^Werkzeuge$' || { fail "no palette"; return 1; }
    # The constructions here have no comment: no comment box comes for them.
    if [ $# -gt 0 ] || [ "$answer" = Return ]; then
        sleep 0.3
        shown "$COMMENT" && { fail "a comment dialog for an empty comment"; return 1; }
    fi
    return 0
}
# A new point where the window is clicked.
clickAt() { xdotool mousemove "$1" "$2" sleep 0.1 click 1 sleep 0.1; }
quitDropping() {  # Ctrl+X, and "Nein" to saving
    local p=$1
    xdotool key ctrl+x
    within shown "$SAVE_QUESTION" || fail "no save question"
    pressUntil alt+n ended "$p" || { fail "the program did not end"; kill -9 "$p"; }
    wait "$p" 2>/dev/null || true
}
quitUnchanged() {
    local p=$1
    pressUntil ctrl+x ended "$p" || { fail "the program did not end"; kill -9 "$p"; }
    wait "$p" 2>/dev/null || true
}
killHard() { kill -9 "$1"; wait "$1" 2>/dev/null || true; }

points() {  # N: a construction file of N points
    printf 'window(-2,2,-1,1);\r\n/*\r\n*/\r\n'
    awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "\"P%d\"()=point(%.3f,%.3f);\r\n", i, (i % 97) / 50 - 1, (i % 89) / 100 - 0.4 }'
}
points 3 >"$work/small.vek"
small="$work/small.vek"

# 1. Change, copy, kill -9, restore: the copy is the construction as it was,
# and Ctrl+S writes it to its own file, leaving no copy.
start none "$small"
clickAt 200 200
clickAt 300 150
within sh -c "[ \"\$(cat $folder/copy-*.vek 2>/dev/null | grep -c point)\" = 5 ]" || fail "no copy of the changed construction"
cp "$(copies)" "$work/before.vek"
killHard "$pid"
start Return "$small"
xdotool key ctrl+s
within sh -c "! ls $folder/copy-*.vek >/dev/null 2>&1" || fail "a copy is left after saving"
# The view moves by a pixel when a file is read into the window; the rest is the same text.
[ "$(sed 1d "$work/before.vek")" = "$(sed 1d "$small")" ] ||
    fail "the restored and saved construction differs from the one before the kill"
quitUnchanged "$pid"
[ -z "$(ls -A "$folder")" ] || fail "files left after a normal end: $(ls "$folder")"

# 2. "Nein" deletes the copy and opens the file named at the start.
start none "$small"
clickAt 250 120
within hasCopies 1 || fail "no copy after a change"
killHard "$pid"
start Escape "$small"
within shown '^Vektorbau \(small\.vek\)$' || fail "after Nein the file named at the start is not open"
[ "$(copyCount)" = 0 ] || fail "the refused copy is still there"
clickAt 260 140
within hasCopies 1 || fail "no copy after a change"
quitDropping "$pid"
[ -z "$(ls -A "$folder")" ] || fail "Nein to saving left files: $(ls "$folder")"

# 2a. A start left idle keeps no copy: nothing to offer after a kill.
start none
sleep 1
[ "$(copyCount)" = 0 ] || fail "an idle start wrote a copy: $(copies)"
killHard "$pid"
start none
quitUnchanged "$pid"
[ -z "$(ls -A "$folder")" ] || fail "files left after an idle start: $(ls "$folder")"

# 2b. A relative name, restored from another folder, saves to its own file.
mkdir -p "$work/projA" "$work/projB"
cp "$small" "$work/projA/dreieck.vek"
cp "$small" "$work/projB/dreieck.vek"
cd "$work/projA"
start none dreieck.vek
clickAt 220 180
within hasCopies 1 || fail "no copy after a change"
killHard "$pid"
cd "$work/projB"
start Return
xdotool key ctrl+s
within sh -c "! ls $folder/copy-*.vek >/dev/null 2>&1" || fail "a copy is left after saving"
[ "$(grep -c point "$work/projA/dreieck.vek")" = $(($(grep -c point "$small") + 1)) ] ||
    fail "projA's file did not get the change: $(cat "$work/projA/dreieck.vek")"
cmp -s "$small" "$work/projB/dreieck.vek" || fail "the restored copy was saved over projB's file"
quitUnchanged "$pid"
cd "$work"

# 3. Two programs at once: neither offers nor deletes the other's copy; the
# copy of the one killed goes to the next start only.
start none "$small"
first=$pid
clickAt 200 220
within hasCopies 1 || fail "no copy of the first program"
firstCopy=$(copies)
start none "$small"
second=$pid
clickAt 320 200
within hasCopies 2 || fail "no copy of the second program"
[ -f "$firstCopy" ] || fail "the second program removed the first one's copy"
killHard "$first"
start Escape "$small"
third=$pid
# The answered copy goes a moment after the question (slower under the sanitizers).
within gone "$firstCopy" || fail "the copy of the killed program was not the one offered"
within copiesAre 1 || fail "the second program's copy is gone"
# Without a window manager the newest program's windows lie on top and take the keys.
quitUnchanged "$third"
quitDropping "$second"
[ -z "$(ls -A "$folder")" ] || fail "files left after both ended: $(ls "$folder")"

# 4. kill -9 at random moments while copies of a large construction are
# written; a wheel turning all the while keeps the view changing, so there
# is always a newer copy to write. Every copy left loads whole.
objects=50000
points "$objects" >"$work/large.vek"
interval=20
start none "$work/large.vek"
# Left of the points: a click on one of them would make no new point.
clickAt 30 200
# From here on each start takes over the copy the last one left.
within hasCopies 1 || within hasCopies 1 || fail "no first copy of the large construction"
expected=$((objects + 1))
whole=0 midWrite=0
for round in $(seq "$kills"); do
    [ "$round" = 1 ] || start Return || break
    (for _ in $(seq 400); do xdotool mousemove 250 150 click $((4 + RANDOM % 2)); sleep 0.01; done) &
    wheel=$!
    if [ $((round % 2)) = 0 ]; then
        # Every other round the kill aims at the write itself: as soon as a
        # half-written file is seen beside the copy.
        for _ in $(seq 2000); do
            compgen -G "$folder/*.vek.*" >/dev/null && break
        done
    else
        sleep "0.$(printf '%03d' $((RANDOM % 700)))"
    fi
    killHard "$pid"
    kill "$wheel" 2>/dev/null || true
    wait "$wheel" 2>/dev/null || true
    compgen -G "$folder/*.vek.*" >/dev/null && midWrite=$((midWrite + 1))
    for c in $(copies); do
        report=$("$program" --check "$c" 2>&1) || true
        if [ "$report" = "$c: ok ($expected objects)" ]; then whole=$((whole + 1));
        else fail "round $round: a copy does not load whole: $report"; fi
    done
    [ "$(copyCount)" -ge 1 ] || { fail "round $round: no copy left"; break; }
done
echo "kill -9 rounds: $kills, copies checked: $whole, killed while a copy was written: $midWrite"
start Escape
quitUnchanged "$pid"
[ -z "$(ls -A "$folder")" ] || fail "files left at the end: $(ls "$folder")"

[ "$failures" = 0 ] && echo "recovery: all passed"
exit $((failures > 0))
