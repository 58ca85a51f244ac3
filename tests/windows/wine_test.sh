#!/usr/bin/env bash
# The Windows build under Wine, in a scratch Wine prefix:
# - a headless day played by the automatic player gives the native game's summary, trace and all;
# - the player's folder is %APPDATA%\Tumblewick, and a second copy on a folder in use says so
#   and keeps its own log;
# - a folder name with non-ASCII letters works.
# Usage: wine_test.sh GAME_FOLDER NATIVE_BUILD
set -euo pipefail
folder=$1
native=$2
[ -f "$folder/tumblewick.exe" ] || {
  echo "no built game in $folder (scripts/windows)"
  exit 1
}
work=$(mktemp -d)
first_pid=
cleanup() {
  [ -n "$first_pid" ] && kill "$first_pid" 2>/dev/null
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
cd "$work"

fail() {
  echo "FAIL: $*"
  exit 1
}

game() { wine "$folder/tumblewick.exe" "$@" 2>"$work/stderr" | tr -d '\r'; }

options=(--headless --bot --day 0 --frames 8000 --seed 1 --summary)
echo "== native run: ${options[*]}"
expected=$("$native/tumblewick" "${options[@]}" --data-dir "$native" --user-dir "$work/native-user" | tail -n 1)

echo "== Wine run (the first one makes the Wine prefix)"
got=$(game "${options[@]}" | tail -n 1)
[ "$got" = "$expected" ] || fail "the Windows game's summary differs from the native one:
  wine:   $got
  native: $expected
$(tail -n 5 "$work/stderr")"
echo "   same summary as the native game"

appdata=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -path '*/AppData/Roaming/Tumblewick' | head -n 1)
[ -n "$appdata" ] && [ -f "$appdata/Varnoc.log" ] || fail "no log in %APPDATA%\\Tumblewick"
echo "   the player's folder is ${appdata#"$WINEPREFIX"/}"

echo "== a second copy on a folder in use"
user="$work/Spieler-Öl-é"
mkdir -p "$user"
wine "$folder/tumblewick.exe" --headless --frames 100000000 --user-dir "$user" >/dev/null 2>&1 &
first_pid=$!
for _ in $(seq 100); do
  [ -f "$user/Varnoc.log" ] && break
  sleep 0.2
done
[ -f "$user/Varnoc.log" ] || fail "the first copy wrote no log into a folder with non-ASCII letters"
game --headless --frames 5 --user-dir "$user" >/dev/null
[ -f "$user/Varnoc-2.log" ] || fail "the second copy did not see the folder in use"
kill "$first_pid" 2>/dev/null || true
wait "$first_pid" 2>/dev/null || true
first_pid=
echo "   the second copy kept its own log (Varnoc-2.log); non-ASCII folder names work"
echo "Wine tests passed"
