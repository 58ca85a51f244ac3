#!/usr/bin/env bash
# The real mix, captured with SDL's disk audio driver: the music sounds in the menus, and the
# effects sound in a day (run from a copy of the data without the music). A run with sound
# gives the same summary as a silent one, and a headless run without SDL_AUDIODRIVER opens no
# device.
set -euo pipefail
game=$1; build=$2
source "$(dirname "$0")/lib/content.sh"
require_content "$build/data/sounds/game/people_appear_f.ogg"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# The loudest sample of a capture (signed 16-bit stereo, as the mixer opens the device).
loudest() {
  od -An -v -td2 -w2 "$1" | awk 'BEGIN { m = 0 } { v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m }'
}

capture() {
  local file=$1; shift
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$file" "$game" --headless --seed 3 --summary --user-dir "$work/user" "$@"
}

# Effects in a day: the same data without the music, loose files only (no archive).
mkdir -p "$work/quiet/data"
for entry in "$build"/data/*; do
  name=$(basename "$entry")
  case "$name" in data.vrk | music) ;; *) ln -s "$entry" "$work/quiet/data/$name" ;; esac
done
ln -s "$build/packs" "$work/quiet/packs"
with_sound=$(capture "$work/day.raw" --data-dir "$work/quiet" --day 0 --frames 3000)
[ -s "$work/day.raw" ] || { echo "sound_capture: the day's capture is empty"; exit 1; }
peak=$(loudest "$work/day.raw")
echo "day capture: $(stat -c %s "$work/day.raw") bytes, peak $peak"
[ "$peak" -gt 300 ] || { echo "sound_capture: no effect was heard in the day"; exit 1; }
grep -q "Sound output unavailable" "$work/user/Varnoc.log" && { echo "sound_capture: the disk driver did not open"; exit 1; }

# Sound or not, the game runs the same.
silent=$("$game" --headless --seed 3 --summary --user-dir "$work/user" --data-dir "$work/quiet" --day 0 --frames 3000)
[ "$with_sound" = "$silent" ] || { echo "sound_capture: the run differs with sound:"; echo "$with_sound"; echo "$silent"; exit 1; }
grep -q "Sound output unavailable" "$work/user/Varnoc.log" || { echo "sound_capture: a silent run opened a device"; exit 1; }

# Music in the menus.
require_content "$build/data/music/music1.ogg"
# Menu frames are quick: enough of them for a second or two of real time, as the driver mixes.
capture "$work/menus.raw" --data-dir "$build" --frames 30000 >/dev/null
peak=$(loudest "$work/menus.raw")
echo "menus capture: $(stat -c %s "$work/menus.raw") bytes, peak $peak"
[ "$peak" -gt 300 ] || { echo "sound_capture: no music in the menus"; exit 1; }
echo "sound_capture: ok"
