#!/usr/bin/env bash
# Hostile command lines, folders and data files: every case ends promptly, says what is wrong
# in one clear place (stderr or the log) and never crashes.
set -euo pipefail
game=$1; build=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "bad input: $*"; exit 1; }

# Runs the game with a time limit; sets status, out (stdout) and err (stderr).
run() {
  set +e
  timeout 120 "$game" "$@" >"$work/out" 2>"$work/err"
  status=$?
  set -e
  out=$(cat "$work/out"); err=$(cat "$work/err")
  [ "$status" -ne 124 ] || fail "'$*' did not end"
}

# A data folder of links to the built content, in which single files are replaced.
content_copy() {
  rm -rf "$1"; mkdir -p "$1"
  cp -rs "$build/data" "$build/packs" "$1/"
}
fresh_user() { rm -rf "$work/user"; mkdir "$work/user"; user="$work/user"; log="$user/Varnoc.log"; }

# A FIFO where a tuning file belongs: read as unreadable, named in the log, no hang.
content_copy "$work/fifo"
rm "$work/fifo/data/config/tables.ini"; mkfifo "$work/fifo/data/config/tables.ini"
fresh_user
run --headless --day 0 --frames 300 --data-dir "$work/fifo" --user-dir "$user"
[ "$status" -eq 0 ] || fail "FIFO tuning file: status $status: $err"
grep -q 'data/config/tables.ini cannot be read (not a regular file)' "$log" || fail "FIFO tables.ini not logged"

# Recorded input at the ends of the int range: clamped, no overflow (the sanitizers would stop it).
printf '10 move 100 100\n20 move 2147483647 -2147483648\n30 down 0\n31 up 0\n40 move -2147483648 2147483647\n' \
  >"$work/extreme.txt"
fresh_user
run --headless --day 0 --frames 60 --data-dir "$build" --user-dir "$user" --input "$work/extreme.txt"
[ "$status" -eq 0 ] || fail "extreme coordinates: status $status: $err"

# Input files that never end or are not files at all are refused before anything runs.
mkfifo "$work/input.fifo"
for input in /dev/zero "$work/input.fifo" "$work"; do
  run --headless --frames 5 --data-dir "$build" --user-dir "$user" --input "$input"
  [ "$status" -eq 2 ] || fail "--input $input: status $status"
  case "$err" in *"not a regular file"*) ;; *) fail "--input $input: $err" ;; esac
done
head -c $((64 * 1024 * 1024 + 1)) /dev/zero >"$work/huge.txt"
run --headless --frames 5 --data-dir "$build" --user-dir "$user" --input "$work/huge.txt"
[ "$status" -eq 2 ] && [[ "$err" == *"larger than"* ]] || fail "huge input file: status $status: $err"
rm "$work/huge.txt"

# The automatic player and recorded input both drive the mouse: asking for both is refused.
run --headless --frames 5 --bot --input "$work/extreme.txt"
[ "$status" -eq 2 ] && [[ "$err" == *"--bot and --input exclude each other"* ]] || fail "--bot --input: status $status: $err"

# A day that cannot be built: one line on stderr saying why, status 1 for scripted runs.
fresh_user
run --headless --day 3 --frames 300 --data-dir "$work/nowhere" --user-dir "$user"
[ "$status" -eq 1 ] || fail "missing data folder: status $status"
[ "$(printf '%s\n' "$err" | grep -c 'cannot be played')" -eq 1 ] || fail "missing data folder: $err"
[[ "$err" == *"packs/1/0.qlp is missing"* ]] || fail "missing data folder: $err"
content_copy "$work/pack"
rm "$work/pack/packs/2/endless.qlp"; printf 'QL\0\0garbage' >"$work/pack/packs/2/endless.qlp"
run --headless --endless 1 --frames 300 --data-dir "$work/pack" --user-dir "$user"
[ "$status" -eq 1 ] && [[ "$err" == *"endless.qlp holds no days"* ]] || fail "damaged pack: status $status: $err"
rm "$work/pack/packs/1/0.qlp"; head -c $((12 + 2 * 122720)) "$build/packs/1/0.qlp" >"$work/pack/packs/1/0.qlp"
run --headless --day 5 --frames 300 --data-dir "$work/pack" --user-dir "$user"
[ "$status" -eq 1 ] && [[ "$err" == *"0.qlp has no day 6 (it holds 2)"* ]] || fail "cut pack: status $status: $err"

# An empty levels.xml (with no archive to hide it): the day runs and the log says why it is bare.
content_copy "$work/levels"
rm "$work/levels/data/data.vrk" "$work/levels/data/config/levels.xml"; : >"$work/levels/data/config/levels.xml"
fresh_user
run --headless --day 0 --frames 300 --data-dir "$work/levels" --user-dir "$user"
[ "$status" -eq 0 ] || fail "empty levels.xml: status $status"
grep -q 'data/config/levels.xml is missing or empty' "$log" || fail "empty levels.xml not logged"

# A damaged archive with no loose pictures behind it: one error box naming the log, the rest logged.
# The cut keeps an eighth: the day's pictures lie early in the archive, before the menus' and sounds.
content_copy "$work/archive"
rm -r "$work/archive/data/game" "$work/archive/data/data.vrk"
size=$(stat -c %s "$build/data/data.vrk")
head -c $((size / 8)) "$build/data/data.vrk" >"$work/archive/data/data.vrk"
fresh_user
run --headless --day 0 --frames 300 --data-dir "$work/archive" --user-dir "$user"
[ "$status" -eq 0 ] || fail "damaged archive: status $status"
[ "$(grep -c "Can't load" <<<"$err")" -eq 1 ] || fail "damaged archive: not one box: $err"
[[ "$err" == *"$log"* ]] || fail "damaged archive: the box does not name the log: $err"
[ "$(grep -c "Can't load" "$log")" -gt 20 ] || fail "damaged archive: the missing pictures are not logged"
grep -q "Archive .* is damaged" "$log" || fail "damaged archive: the damage is not logged"

# A player folder that is a file or takes no files: said once on stderr, the run goes on without
# writing anything there.
printf 'not a folder\n' >"$work/file"
unwritable=("$work/file" /proc)
if [ "$(id -u)" -ne 0 ]; then mkdir "$work/readonly"; chmod 0500 "$work/readonly"; unwritable+=("$work/readonly"); fi
for dir in "${unwritable[@]}"; do
  run --headless --day 0 --frames 100 --data-dir "$build" --user-dir "$dir"
  [ "$status" -eq 0 ] || fail "--user-dir $dir: status $status: $err"
  [ "$(grep -c 'cannot be created or written' <<<"$err")" -eq 1 ] || fail "--user-dir $dir: $err"
done
[ "$(cat "$work/file")" = "not a folder" ] || fail "the file named as the player folder was changed"

# Files of ours that exist already become private; a hard link planted at the log is refused.
fresh_user
chmod 0755 "$user"; : >"$log"; chmod 0644 "$log"
run --headless --frames 5 --data-dir "$build" --user-dir "$user"
[ "$(stat -c %a "$user")" = 700 ] && [ "$(stat -c %a "$log")" = 600 ] || fail "user folder or log not made private"
printf 'not yours\n' >"$work/victim"; chmod 0644 "$work/victim"
rm "$log"; ln "$work/victim" "$log"
run --headless --frames 5 --data-dir "$build" --user-dir "$user"
[ "$status" -eq 0 ] && [ "$(cat "$work/victim")" = "not yours" ] && [ "$(stat -c %a "$work/victim")" = 644 ] \
  || fail "the planted hard link was written through"
echo "bad input: ok"
