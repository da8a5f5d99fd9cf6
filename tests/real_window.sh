#!/usr/bin/env bash
# Starts the real game on a virtual display and works it with the mouse and keyboard, in a window of another shape than
# the stage. Usage: xvfb-run real_window.sh GAME RENDER_DRIVER
set -euo pipefail
game=$1
# A whole save of a new game whose tutorial is behind it, written in 2000: the game's own save bears a later date.
fixture=$(realpath "$(dirname "$0")/save_past_the_tutorial.json")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_RENDER_DRIVER=$2 SDL_FRAMEBUFFER_ACCELERATION=0 SDL_VIDEODRIVER=x11
# No audio device, and none of the graphics drivers' own leaks.
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
save=$scratch/quillmoor/save.json
cd /

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# refuses WORDS COMMAND...: the command must fail, with one line that holds the words.
refuses() {
    local said
    if said=$("${@:2}" 2>&1); then
        fail "it ran, and should have said: $1"
    fi
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "it should have said '$1', and said: $said"
}

# The stage is 1.25 times its size, with 100 px of black on either side.
click() {
    xdotool mousemove --window "$window" $((100 + $1 * 5 / 4)) $(($2 * 5 / 4)) click 1
}

# until_saved PATTERN COMMAND...: repeats the command until the save matches.
until_saved() {
    for _ in {1..120}; do
        "${@:2}"
        sleep 0.25
        grep -Eq "$1" "$save" && return
    done
    fail "the save never came to match $1"
}

mkdir "$scratch/quillmoor" "$scratch/bare"
cp "$fixture" "$save"
"$game" &
running=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillmoor$')
xdotool windowsize --sync "$window" 1200 600

# Start, at its top edge, where the map has no button. Then GO, and a spot left of the dragon, which walks there.
until_saved '"mydate":1' click 700 370
click 750 430
click 355 210
until_saved '"dragon_x":35[3-6]' true
refuses "already running" "$game"

xdotool windowfocus --sync "$window" key Escape
wait "$running" || fail "Escape did not end the game cleanly"

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game"
cp "$game" "$scratch/bare/quillmoor"
mkdir "$scratch/bare/assets"
refuses "missing asset: $scratch/bare/assets/" "$scratch/bare/quillmoor"
