#!/usr/bin/env bash
# The save file from a player's side: the game writes a fresh private save and keeps a
# damaged one, `save show` prints a save, `save check` rejects every damaged save, and a
# second copy of the game on a folder in use says so and writes nothing.
set -euo pipefail
game=$1; build=$2
tool="$build/tumblewick-tool"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
run() { "$game" --headless --frames 3 --user-dir "$1" --data-dir "$build"; }
fail() { echo "$*"; exit 1; }

# A first run writes a fresh save, private to the player, with the options' first volumes.
user="$work/user"
run "$user"
save="$user/data.ssp"
[ "$(stat -c %s "$save")" = 2100 ] || fail "fresh save is $(stat -c %s "$save") bytes"
[ "$(stat -c %a "$save")" = 600 ] || fail "save is not private"
[ ! -e "$user/data.ssp.tmp" ] || fail "temporary file left behind"
shown=$("$tool" save show "$save")
for want in '"magic": 21331' '"soundVolume": 80' '"musicVolume": 60' '"table": "endless"' '"name": "---"' '"profiles": []' '"problems": []'; do
  case "$shown" in *"$want"*) ;; *) fail "save show lacks $want: $shown";; esac
done
"$tool" save check "$save" >/dev/null || fail "the game's own save does not pass the check"

# A save with two players, written field by field: name (50 UTF-16 units), then reachedDay,
# hasSavedDay, savedDay, savedScore, savedStars.
utf16() { perl -e 'my $s = shift; print pack("v50", map { ord } split //, $s)' "$1"; }
profile() { utf16 "$1"; perl -e 'print pack("l<5", @ARGV)' "$2" "$3" "$4" "$5" "$6"; }
{
  perl -e 'print pack("l<4", 21331, 1, 70, 55)'
  for i in $(seq 20); do utf16 "P$i"; perl -e 'print pack("l<", 1000 - shift)' "$i"; done
  perl -e 'print pack("l<", 2)'
  profile "Ada" 12 1 11 4500 2
  profile "Bea" 59 0 3 0 0
} > "$work/two.ssp"
[ "$(stat -c %s "$work/two.ssp")" = 2340 ] || fail "hand-made save has the wrong size"
"$tool" save check "$work/two.ssp" >/dev/null || fail "hand-made save rejected"
shown=$("$tool" save show "$work/two.ssp")
for want in '"currentProfile": 1' '"name": "Ada"' '"reachedDay": 12' '"savedScore": 4500' '"name": "P11"' '"score": 989'; do
  case "$shown" in *"$want"*) ;; *) fail "save show lacks $want: $shown";; esac
done
mkdir -p "$work/loaded"; cp "$work/two.ssp" "$work/loaded/data.ssp"
run "$work/loaded"
cmp -s "$work/two.ssp" "$work/loaded/data.ssp" || fail "a sound save is not written back unchanged"

# A career day played by the game lands in the current player's profile.
mkdir -p "$work/career"; cp "$work/two.ssp" "$work/career/data.ssp"
"$game" --headless --day 5 --frames 200 --seed 3 --user-dir "$work/career" --data-dir "$build" >/dev/null
shown=$("$tool" save show "$work/career/data.ssp")
bea=$(printf '%s\n' "$shown" | grep -A6 '"name": "Bea"')
for want in '"reachedDay": 59' '"hasSavedDay": 1' '"savedDay": 5' '"savedStars": 3'; do
  case "$bea" in *"$want"*) ;; *) fail "after a career day the current player lacks $want: $bea";; esac
done
"$tool" save check "$work/career/data.ssp" >/dev/null || fail "the game's save after a day is damaged"

# Damaged saves: each is rejected by the check with its reason, and the game keeps a copy.
poke() { cp "$2" "$3"; perl -e 'print pack("l<", shift)' "$4" | dd of="$3" bs=1 seek="$1" conv=notrunc status=none; }
: > "$work/empty.ssp"
head -c 2099 "$save" > "$work/short.ssp"
poke 0 "$save" "$work/magic.ssp" 1481003599
poke 2096 "$save" "$work/count.ssp" 4
head -c 2280 "$work/two.ssp" > "$work/truncated.ssp"
{ head -c 2100 "$work/two.ssp"; utf16 "$(printf 'N%.0s' $(seq 50))"; tail -c 140 "$work/two.ssp"; } > "$work/unterminated.ssp"
poke 4 "$work/two.ssp" "$work/current.ssp" 2
poke 2200 "$work/two.ssp" "$work/day.ssp" 60
poke 2216 "$work/two.ssp" "$work/stars.ssp" 4
poke 8 "$work/two.ssp" "$work/volume.ssp" 101
poke 2212 "$work/two.ssp" "$work/score.ssp" 2147483647
while read -r name reason; do
  set +e; msg=$("$tool" save check "$work/$name.ssp" 2>&1); status=$?; set -e
  [ "$status" = 1 ] || fail "save check passed $name (status $status)"
  case "$msg" in *"$reason"*) ;; *) fail "save check on $name says: $msg";; esac
  damaged="$work/damaged-$name"
  mkdir -p "$damaged"; cp "$work/$name.ssp" "$damaged/data.ssp"
  run "$damaged"
  cmp -s "$work/$name.ssp" "$damaged/data.ssp.bad" || fail "$name: the damaged save was not kept"
  grep -q "data.ssp.bad" "$damaged/Varnoc.log" || fail "$name: nothing in the log"
  "$tool" save check "$damaged/data.ssp" >/dev/null || fail "$name: the game left a damaged save"
done <<'CASES'
empty the file is empty
short 2099 bytes
magic instead of the save mark
count count is 4 but the file holds 0
truncated count is 2 but the file holds 1
unterminated profile 0: name without terminator
current currentProfile 2
day reachedDay 60
stars savedStars 4
volume soundVolume 101
score savedScore 2147483647
CASES

# A save whose score no play reaches is not carried into a day: the total stays in range.
mkdir -p "$work/huge"; cp "$work/score.ssp" "$work/huge/data.ssp"
"$game" --headless --day 5 --frames 200 --seed 3 --user-dir "$work/huge" --data-dir "$build" >/dev/null 2>&1
"$tool" save check "$work/huge/data.ssp" >/dev/null || fail "a huge saved score left a damaged save"

# A file far larger than a save is moved aside unread (the same file, not a copy) and
# save check refuses it without reading it.
mkdir -p "$work/oversized"; cp "$work/two.ssp" "$work/oversized/data.ssp"
truncate -s 1G "$work/oversized/data.ssp"
inode=$(stat -c %i "$work/oversized/data.ssp")
set +e; msg=$("$tool" save check "$work/oversized/data.ssp" 2>&1); status=$?; set -e
[ "$status" != 0 ] || fail "save check passed a 1 GiB file"
case "$msg" in *"larger than"*) ;; *) fail "save check on a 1 GiB file says: $msg";; esac
run "$work/oversized" 2>/dev/null
[ "$(stat -c %i "$work/oversized/data.ssp.bad")" = "$inode" ] || fail "the oversized save was not moved aside"
grep -q "larger than" "$work/oversized/Varnoc.log" || fail "the oversized save is not in the log"

# A second copy on a folder whose lock is held says so once, logs it, and writes nothing.
before=$(md5sum < "$save"); log_before=$(md5sum < "$user/Varnoc.log")
msg=$(flock -n "$user/data.ssp.lock" "$game" --headless --frames 3 --user-dir "$user" --data-dir "$build" 2>&1)
[ "$(printf '%s\n' "$msg" | grep -c 'already running')" = 1 ] || fail "second copy said: $msg"
grep -q "another copy" "$user/Varnoc-2.log" || fail "second copy did not log the folder in use"
[ "$(md5sum < "$save")" = "$before" ] || fail "second copy wrote the save"
[ "$(md5sum < "$user/Varnoc.log")" = "$log_before" ] || fail "second copy wrote over the first one's log"
echo "save file: ok"
