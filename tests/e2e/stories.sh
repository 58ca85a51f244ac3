#!/usr/bin/env bash
# The picture stories and the start-up in whole runs: the logos and the loading screen lead to the
# menus; a new career shows the story of the opening before day 1 (recorded input through the
# menus); a story closed with Escape is not forced again when the day is continued; the last day
# of a world is followed by its story, and a run of --days ends after it; the last day of the
# career ends with the last story when world 3 is built.
set -euo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")/.." && pwd)
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp" "$build/data/comics/story1_1.dds"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "stories: $*"; exit 1; }
# The line number of the first log line holding the text, or fail.
line_of() {
  local n
  n=$(grep -n -F -m1 "$2" "$1" | cut -d: -f1) || true
  [ -n "$n" ] || fail "no line '$2' in $1"
  echo "$n"
}

# A new player's career: the logos, the story of the opening, then the first day is loaded.
"$game" --headless --frames 1000 --summary --seed 3 --user-dir "$work/new" --data-dir "$build" \
  --input "$here/fixtures/menus_first_run.input" > "$work/new.json"
log=$work/new/Varnoc.log
logos=$(line_of "$log" "Logos: 2 screens shown")
opens=$(line_of "$log" "Comics: story 1 opens with 3 pages")
closed=$(line_of "$log" "Comics: story 1 closed")
loaded=$(line_of "$log" "Load game assets")
[ "$logos" -lt "$opens" ] && [ "$opens" -lt "$closed" ] && [ "$closed" -lt "$loaded" ] \
  || fail "the first story does not come between the logos and day 1 (lines $logos $opens $closed $loaded)"
grep -q '"mode":"career","world":0,"day":0,' "$work/new.json" || fail "day 1 did not start: $(cat "$work/new.json")"

# The story is skipped with Escape and not forced again: continuing the saved day 1 goes straight
# into the day. The player's save keeps the story as seen (the progress block after the record).
"$game" --headless --frames 1700 --summary --seed 3 --user-dir "$work/skip" --data-dir "$build" \
  --input "$here/fixtures/story_skip.input" > "$work/skip.json"
log=$work/skip/Varnoc.log
[ "$(grep -c -F "Comics: story 1 opens" "$log")" = 1 ] || fail "the seen story was shown again: $(grep Comics "$log")"
closed=$(line_of "$log" "Comics: story 1 closed")
[ "$(grep -c -F "Load game assets" "$log")" = 2 ] || fail "the saved day was not continued"
[ "$(grep -n -F -m1 "Load game assets" "$log" | cut -d: -f1)" -gt "$closed" ] || fail "day 1 started before the story closed"
[ "$(stat -c %s "$work/skip/data.ssp")" -gt 2220 ] || fail "the save does not keep the story as seen"

# The last day of world 1 is won; its story follows, and the run of one day ends when it closes.
"$game" --headless --frames 3000 --summary --seed 3 --user-dir "$work/world" --data-dir "$build" --day 19 \
  --days 1 --input "$here/fixtures/story_after_world.input" > "$work/world.json"
summary=$(cat "$work/world.json")
case "$summary" in *'"days_played":1,"days_passed":1,'*) ;; *) fail "day 20 was not won: $summary";; esac
case "$summary" in *'"frames":3000,'*) fail "the run did not end after the story: $summary";; esac
line_of "$work/world/Varnoc.log" "Comics: story 2 closed" > /dev/null

# The last day of the career ends with the last story.
require_content "$build/packs/3/0.qlp"
"$game" --headless --frames 3000 --summary --seed 3 --user-dir "$work/last" --data-dir "$build" --day 59 \
  --days 1 --input "$here/fixtures/story_after_world.input" > "$work/last.json"
summary=$(cat "$work/last.json")
case "$summary" in *'"days_passed":1,'*) ;; *) fail "day 60 was not won: $summary";; esac
line_of "$work/last/Varnoc.log" "Comics: story 4 opens with 1 pages" > /dev/null
line_of "$work/last/Varnoc.log" "Comics: story 4 closed" > /dev/null

# Screenshots of the start-up: a logo in full and the loading bar over the background.
status=0
out=$("$game" --headless --frames 1 --user-dir "$work/shots" \
  --data-dir "$build" --screenshot "$work/logo.png" --at-startup 60 2>&1) || status=$?
if [ "$status" -eq 3 ]; then
  echo "stories: no OpenGL context on this machine; start-up screenshot skipped"
else
  [ "$status" -eq 0 ] || fail "start-up screenshot run exited $status: $out"
  [ -s "$work/logo.png" ] || fail "the start-up screenshot is empty"
fi
echo "stories: ok"
