#!/usr/bin/env bash
# tumblewick-tool sound info: one line per built sound with its measurements; a file that is
# not Ogg Vorbis gets a line saying so and the status 1.
set -euo pipefail
game=$1; build=$2
tool="$build/tumblewick-tool"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/data/sounds"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
mapfile -t files < <(find "$build/data/sounds" "$build/data/music" -name '*.ogg' 2>/dev/null | sort)
out=$("$tool" sound info "${files[@]}")
[ "$(printf '%s\n' "$out" | wc -l)" -eq "${#files[@]}" ] || { echo "sound_info: not one line per file"; exit 1; }
line=$(printf '%s\n' "$out" | grep '/cat.ogg: ')
[[ "$line" =~ ^.*/cat.ogg:\ [0-9]+\.[0-9]{3}\ s,\ 1\ channel,\ 44100\ Hz,\ peak\ -[0-9]+\.[0-9]\ dBFS,\ RMS\ -[0-9]+\.[0-9]\ dBFS$ ]] ||
  { echo "sound_info: unexpected line: $line"; exit 1; }

printf 'not a sound' > "$work/fake.ogg"
set +e
bad=$("$tool" sound info "${files[0]}" "$work/fake.ogg" "$work/missing.ogg")
status=$?
set -e
[ "$status" -eq 1 ] || { echo "sound_info: a bad file gave status $status"; exit 1; }
printf '%s\n' "$bad" | grep -q "fake.ogg: not a valid Ogg Vorbis file" || { echo "sound_info: $bad"; exit 1; }
printf '%s\n' "$bad" | grep -q "missing.ogg: cannot read the file" || { echo "sound_info: $bad"; exit 1; }
echo "sound_info: ok"
