#!/usr/bin/env bash
# tests/window/first_day.sh GAME DATA: starts the game in a real window on a virtual screen and clicks its way, as
# a new player would, from the splash into the farmyard's first day: the intro video tapped away, a name typed,
# a difficulty chosen, the main menu's play, the opening story tapped through, the calendar's play. The game says
# on stderr which screen it shows ("showing game shift1_1"); each step waits for the screen it needs.
set -euo pipefail
game="$1"; data="$2"
work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
cleanup() {
    kill "${game_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
HOME="$work" SDL_AUDIODRIVER=dummy "$game" --data "$data" --seed 1 2> "$work/game.log" &
game_pid=$!

showing() { grep -q "showing $1\$" "$work/game.log"; }
wait_for() { # screen, then what to do now and then until it shows
    local screen="$1"; shift
    for _ in $(seq 600); do
        showing "$screen" && return 0
        kill -0 "$game_pid" 2> /dev/null || fail "the game ended before '$screen'"
        [ $# -gt 0 ] && "$@"
        sleep 0.2
    done
    fail "no '$screen' after two minutes"
}
# Clicks at a point of the game's 1024 by 768 screen, wherever the window has put it.
tap() {
    local window width height
    window="$(xdotool search --name Crumbella | head -1)"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width="$WIDTH"; height="$HEIGHT"
    read -r x y < <(python3 -c "
s = min($width / 1024, $height / 768)
print(int(($width - 1024 * s) / 2 + $1 * s), int(($height - 768 * s) / 2 + $2 * s))")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

wait_for load
wait_for selection tap 512 384
sleep 1
xdotool type --delay 60 Tester
xdotool key Return
sleep 1
tap 510 446 # Normal
sleep 1
tap 512 446 # Play
wait_for "game intro"
wait_for interstitial tap 512 384
sleep 1
tap 848 714 # Play day
wait_for "game shift1_1"
echo "window: a new player went from the splash into the first day"
