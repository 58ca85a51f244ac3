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

# No content pack at all (a moved binary, --data-dir naming a file): one message, status 2.
fresh_user
for nowhere in "$work/nowhere" "$work/extreme.txt"; do
  run --headless --day 3 --frames 300 --data-dir "$nowhere" --user-dir "$user"
  [ "$status" -eq 2 ] && [ "$err" = "tumblewick: no content pack in $nowhere (no data folder)" ] \
    || fail "no content pack in $nowhere: status $status: $err"
done

# A day that cannot be built: one line on stderr saying why, status 1 for scripted runs, and one
# error box that names the day and the log.
content_copy "$work/pack"
rm "$work/pack/packs/1/0.qlp"
run --headless --day 3 --frames 300 --data-dir "$work/pack" --user-dir "$user"
[ "$status" -eq 1 ] || fail "missing pack: status $status"
[ "$(printf '%s\n' "$err" | grep -c 'cannot be played')" -eq 1 ] || fail "missing pack: $err"
[[ "$err" == *"packs/1/0.qlp is missing"* ]] || fail "missing pack: $err"
[ "$(printf '%s\n' "$err" | grep -c 'Career day 4 could not be built')" -eq 1 ] || fail "no error box for the day: $err"
[[ "$err" == *"The log $log says more"* ]] || fail "the day's error box does not name the log: $err"
# The automatic player from the menus would press Play on that day again and again: its run ends.
fresh_user
run --headless --bot --frames 30000 --seed 1 --data-dir "$work/pack" --user-dir "$user"
[ "$status" -eq 1 ] && [ "$(printf '%s\n' "$err" | grep -c 'cannot be played')" -eq 1 ] \
  || fail "the automatic player on a day that cannot be built: status $status: $err"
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
# Without a display SDL would fall back to a driver without a screen and the game would wait for
# ever, unseen: it says "no display" and ends with status 2 instead. Asked for by name, the
# offscreen driver still runs.
fresh_user
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$game" --frames 10 --data-dir "$build" \
  --user-dir "$user" >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "no display" "$work/err" || fail "no display: status $status: $(cat "$work/err")"

# F12 that cannot save (a file stands where the screenshots folder belongs) says so on screen.
fresh_user
printf 'not a folder\n' >"$user/screenshots"
printf '30 key 123\n31 keyup 123\n' >"$work/f12.txt"
SDL_VIDEODRIVER=offscreen run --headless --frames 40 --user-dir "$user" --data-dir "$build" --input "$work/f12.txt" \
  --screenshot "$work/check.png" --at-frame 35
[ "$status" -eq 0 ] && [[ "$err" == *"The screenshot could not be saved"*"screenshots"* ]] \
  || fail "a screenshot that cannot be saved is not told: status $status: $err"

# A recording cut short by a full disk (a file-size limit stands in for it) fails the run with
# a message instead of leaving a cut recording behind a success.
fresh_user
set +e
(
  ulimit -f 1
  trap '' XFSZ
  exec timeout 120 "$game" --headless --bot --frames 3000 --seed 1 --data-dir "$build" --user-dir "$user" \
    --record "$work/cut.rec"
) >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "could not be written whole" "$work/err" \
  || fail "a recording cut by a full disk: status $status: $(cat "$work/err")"

# A short Ogg file whose pages state an hour of sound: the effect is refused before it is
# decoded (it would take gigabytes), and the log names the file and its length. The fixture is a
# built effect whose last page claims an hour (its checksum made anew).
effect=$(find "$build/data/sounds/game" -name '*.ogg' 2>/dev/null | sort | head -n 1)
if [ -n "$effect" ]; then
  content_copy "$work/long"
  # The archive cannot be opened (a link to itself): logged, and the loose files are read.
  rm "$work/long/data/data.vrk"; ln -s data.vrk "$work/long/data/data.vrk"
  # An empty effect is named as empty, not as missing.
  empty=$(find "$build/data/sounds/game" -name '*.ogg' | sort | sed -n 2p)
  rm "$work/long/${empty#"$build/"}"; : >"$work/long/${empty#"$build/"}"
  relative=${effect#"$build/"}
  rm "$work/long/$relative"
  python3 - "$effect" "$work/long/$relative" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
def crc(page):
    c = 0
    for byte in page:
        c ^= byte << 24
        for _ in range(8):
            c = ((c << 1) ^ 0x04C11DB7 if c & 0x80000000 else c << 1) & 0xFFFFFFFF
    return c
rate = struct.unpack_from("<I", data, 27 + data[26] + 12)[0]
last = data.rfind(b"OggS")
segments = data[last + 26]
length = 27 + segments + sum(data[last + 27:last + 27 + segments])
page = data[last:last + length]
struct.pack_into("<q", page, 6, rate * 3600)
struct.pack_into("<I", page, 22, 0)
struct.pack_into("<I", page, 22, crc(page))
data[last:last + length] = page
open(sys.argv[2], "wb").write(data)
PY
  fresh_user
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/capture.raw" \
    run --headless --day 0 --frames 100 --data-dir "$work/long" --user-dir "$user"
  [ "$status" -eq 0 ] || fail "an hour-long effect: status $status: $err"
  grep -q "$relative: an effect of 3600 seconds (more than 60) is not decoded" "$log" \
    || fail "the hour-long effect $relative is not refused in the log"
  grep -q "${empty#"$build/"}: the file is empty (0 bytes)" "$log" || fail "the empty effect is not named as empty"
  grep -q "data/data.vrk' cannot be opened (Too many levels of symbolic links)" "$log" \
    || fail "an archive that cannot be opened is not logged"
fi

echo "bad input: ok"
