#!/usr/bin/env bash
# The main window and the palette start fitting the screen and come back where
# they were left, start after start, on an X server of their own: without a window manager and with one
# (openbox), which frames the windows a moment after they are shown.
# Usage: window-places.sh PROGRAM
set -euo pipefail
program=$(realpath "${1:?usage: window-places.sh PROGRAM}")
work=$(mktemp -d)
server=0 manager=0
cleanup() {
    # Whatever is left (a manager or program that hangs) must not hold the
    # test until its time-out.
    local left
    left=$(jobs -p)
    if [ -n "$left" ]; then kill $left 2>/dev/null || true; sleep 0.3; kill -9 $left 2>/dev/null || true; fi
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$(dirname "$0")/xdotool-helpers.sh"

startServer() {
    # The server picks a free display itself, so parallel runs never collide.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    server=$!
    within test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -1 "$work/display")"
    # The number comes a moment before the server takes clients: a program
    # started before that cannot connect and aborts.
    within sh -c 'xdpyinfo >/dev/null 2>&1' || { echo "Xvfb does not answer"; exit 1; }
}

startManager() {
    openbox >"$work/openbox.log" 2>&1 &
    manager=$!
    # On a busy machine openbox may take a while to take over the screen.
    for _ in 1 2 3 4; do
        within sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' && return 0
    done
    echo "openbox did not start: $(head -c 2000 "$work/openbox.log")"
    exit 1
}

stopManager() {
    kill "$manager" 2>/dev/null
    wait "$manager" 2>/dev/null || true
    manager=0
}

settings="$work/config/vektorbau.ini"
value() { sed -n "s/^$1=//p" "$settings"; }
places() {
    [ -f "$settings" ] || { echo "no settings"; return; }
    echo "$(value window-x) $(value window-y) $(value window-w) $(value window-h) $(value dialog-x) $(value dialog-y)"
}
preset() {  # window x y w h, palette x y
    mkdir -p "$work/config"
    printf '[KORVEX]\nwindow-x=%s\nwindow-y=%s\nwindow-w=%s\nwindow-h=%s\ndialog-x=%s\ndialog-y=%s\n' "$@" >"$settings"
}

# Drags a window by its title bar from (x, y) by (dx, dy), as a user does.
drag() {
    xdotool mousemove "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2
    for step in 1 2 3 4; do
        xdotool mousemove $(($1 + $3 * step / 4)) $(($2 + $4 * step / 4)) sleep 0.1
    done
    xdotool mouseup 1 sleep 0.3
}

# One run of the program: answers the information dialog (a first start,
# without settings, shows it), lets "during" act on the windows, then ends the
# program with the given keys.
run() {
    local quitKeys=$1 during=${2:-}
    local pid first=no
    [ -f "$settings" ] || first=yes
    local awaited='^Werkzeuge$'
    [ $first = yes ] && awaited='^V\.e\.K\.$'
    if ! startShowing "$awaited" "$work/program.log" env XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program"; then
        fail "no window $awaited: $(head -c 2000 "$work/program.log")"; kill "$pid"; return
    fi
    if [ $first = yes ]; then
        pressUntil Return notShown '^V\.e\.K\.$' || fail "the information dialog did not take Return"
    else
        sleep 0.5
        shown '^V\.e\.K\.$' && fail "the information dialog came again with settings there"
    fi
    within shown '^Werkzeuge$' || fail "no palette"
    [ -n "$during" ] && $during
    pressUntil "$quitKeys" ended "$pid" || { fail "the program did not end on $quitKeys"; kill "$pid"; }
    wait "$pid" 2>/dev/null || true
}

expectSame() {  # what, expected, actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', stored '$3'"
}

# A desktop groups a window with its launcher by the class in WM_CLASS.
desktopEntry="$(dirname "$0")/../../dist/de.vektorbau.Vektorbau.desktop"
checkWindowClass() {
    local id class
    id=$(xdotool search --name '^Vektorbau' | head -1)
    class=$(xprop -id "$id" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    expectSame "window class of the desktop entry" "$(sed -n 's/^StartupWMClass=//p' "$desktopEntry")" "$class"
}

# The palette as shown lies wholly on the screen.
paletteOnScreen() {
    local id X Y WIDTH HEIGHT
    id=$(xdotool search --onlyvisible --name '^Werkzeuge$' | head -1)
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$id" |
        sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | paste -sd ' ')
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
        fail "$mode, first start, palette off the screen: $WIDTH x $HEIGHT at $X, $Y"
}

# Several starts without settings, then with given places: each start stores
# what the one before stored.
roundTrips() {
    local mode=$1 quitKeys=$2
    rm -rf "$work/config"
    run ctrl+x paletteOnScreen
    local first
    first=$(places)
    read -r x y w h px py <<<"$first"
    # Two thirds of the 1280 x 1024 screen, centred.
    expectSame "$mode, first start, main window" "213 171 853 682" "$x $y $w $h"
    expectSame "$mode, first start, palette below the main window" "$x $((y + h + 10))" "$px $py"
    for i in 2 3 4; do
        run "$quitKeys"
        expectSame "$mode, start $i" "$first" "$(places)"
    done
    preset -35 120 640 480 700 650
    for i in 1 2 3; do
        run "$quitKeys"
        expectSame "$mode, given places, start $i" "-35 120 640 480 700 650" "$(places)"
    done
}

moveBoth() {  # the main window last: the keys go to the window moved last
    drag 900 660 -200 -150   # the palette's title bar, at (700, 650)
    sleep 0.5                # two quick presses would be a double click: maximise
    drag 450 130 150 100     # the main window's, at (300, 120)
}

startServer
run ctrl+x checkWindowClass
roundTrips "no window manager" ctrl+x

startManager
roundTrips openbox alt+F4
# Windows the user moved stay where he put them.
preset 300 120 640 480 700 650
run ctrl+x moveBoth
expectSame "openbox, moved by the user" "450 220 640 480 500 500" "$(places)"
for i in 2 3; do
    run alt+F4
    expectSame "openbox, moved by the user, start $i" "450 220 640 480 500 500" "$(places)"
done
stopManager

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "window places: all kept"
