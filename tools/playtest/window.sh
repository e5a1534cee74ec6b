#!/usr/bin/env bash
# Starts the real program in a virtual display, with nothing stored, and plays a little with real keys and the mouse:
# the start button, a walk, shots and a dash. Fails when the program dies, logs an error or does not
# answer, and leaves a picture of each step in the folder given, if any.
set -euo pipefail
game=$1
pictures=${2:-}

home=$(mktemp -d)
trap 'kill "$game_pid" "$display_pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home ALSOFT_DRIVERS=null
# Under the sanitizers: the display's own libraries (D-Bus among them) keep memory to the end, which the leak check
# takes for leaks. The offscreen tests check the game's own memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# A display number that nobody uses.
display=$((200 + $$ % 500))
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
display_pid=$!
export DISPLAY=":$display"
# A busy machine may take some seconds to start it.
for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "the virtual display did not start"; exit 1; }

"$game" --size 1280x720 >"$home/log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name Scrapheart 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no window appeared"; cat "$home/log"; exit 1; }

step=0
look() {
    step=$((step + 1))
    kill -0 "$game_pid" 2>/dev/null || { echo "the program died at: $1"; cat "$home/log"; exit 1; }
    previous=$home/now.png
    [[ ! -f $previous ]] || mv "$previous" "$home/before.png"
    import -window root "$home/now.png"
    [[ -z $pictures ]] || cp "$home/now.png" "$pictures/window-$step-$1.png"
}

# Fails unless at least that share of the screen changed since the last look, in per cent.
changed() {
    local pixels
    pixels=$(compare -metric AE -fuzz 10% "$home/before.png" "$home/now.png" null: 2>&1 || true)
    (( ${pixels%%.*} * 100 >= $1 * 1280 * 720 )) || { echo "too little changed at: $2 ($pixels pixels)"; exit 1; }
}

# Waits, for a minute at most, until the loading curtain (the display's dark ink nearly everywhere) is down: a busy
# machine runs the game slower than the clock.
curtain_down() {
    local share
    for _ in $(seq 120); do
        import -window root "$home/probe.png"
        share=$(convert "$home/probe.png" -fuzz 6% -fill white -opaque "srgb(20,18,31)" -fill black +opaque white \
            -format "%[fx:mean]" info:)
        awk "BEGIN { exit !($share < 0.9) }" && return 0
        sleep 0.5
    done
    echo "the loading curtain stayed up"
    exit 1
}

sleep 2
curtain_down
look title
# The start button, in the title's right column.
xdotool mousemove --window "$window" 989 390 click --window "$window" 1
sleep 4
curtain_down
look tutorial
changed 30 "the start button"
xdotool keydown --window "$window" d
sleep 2
xdotool keyup --window "$window" d
look walk
changed 2 "the walk"
xdotool mousemove --window "$window" 1000 300 mousedown --window "$window" 1
sleep 1
xdotool mouseup --window "$window" 1
look shots
# The tutorial keeps the views shut at first, so Escape and Tab do nothing yet; a dash back shows that keys are heard.
xdotool keydown --window "$window" a key --window "$window" space
sleep 0.6
xdotool keyup --window "$window" a
look dash
changed 2 "the dash"

kill -TERM "$game_pid"
wait "$game_pid" || { echo "the program did not end cleanly"; cat "$home/log"; exit 1; }
if grep -Ei "error|fault|missing" "$home/log"; then exit 1; fi
echo "played $step steps in a window"
