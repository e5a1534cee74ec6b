#!/usr/bin/env bash
# Measures what the game holds at its peak, with the software renderer that a machine without a graphics card uses:
# the title alone for five seconds, and a floor played by the playtest's careful player with a picture of every room
# and view, so that each is drawn. Build the release preset first. Prints one line each, in MB.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
build=${1:-build/release}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null

peak() { # the peak resident size, in kB, of the command given
    /usr/bin/time -f '%M' -o "$home/peak" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$home/peak"
}

title=$(peak timeout -s INT 5 "$build/scrapheart")
floor=$(peak "$build/playtest" --seed 1 --runs 1 --invulnerable --shots "$home/shots")
echo "title: $((title / 1024)) MB"
echo "drawn floor: $((floor / 1024)) MB"
