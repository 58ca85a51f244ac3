#!/usr/bin/env bash
# A folder goes through `archive pack` and comes back byte for byte through `archive extract`;
# the packed data folder is what the game reads first.
set -euo pipefail
game=$1; build=$2
tool="$build/tumblewick-tool"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

src="$work/src"
mkdir -p "$src/Data/Config/Deep" "$src/sounds"
printf 'Hello' > "$src/Data/Config/Menu.XML"
printf '' > "$src/empty.bin"
head -c 70000 /dev/urandom > "$src/sounds/Long Name With Spaces.ogg"
printf 'x' > "$src/Data/Config/Deep/a"
printf '\000\001\002\377' > "$src/sounds/b.raw"

"$tool" archive pack "$work/out.vrk" "$src" --name-key 0x1234abcd
"$tool" archive pack "$work/again.vrk" "$src" --name-key 0x1234abcd
cmp -s "$work/out.vrk" "$work/again.vrk" || { echo "pack is not deterministic"; exit 1; }

expected=$(cd "$src" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
listed=$("$tool" archive list "$work/out.vrk")
[ "$listed" = "$expected" ] || { printf 'list differs:\n%s\n--- expected:\n%s\n' "$listed" "$expected"; exit 1; }

while IFS= read -r name; do
  "$tool" archive extract "$work/out.vrk" "$name" > "$work/got"
  cmp -s "$work/got" "$src/$name" || { echo "'$name' does not come back byte for byte"; exit 1; }
done <<< "$expected"
# The game's name comparison: letter case and either slash.
"$tool" archive extract "$work/out.vrk" 'data\config\menu.xml' | cmp -s - "$src/Data/Config/Menu.XML" \
  || { echo "case- and slash-blind lookup failed"; exit 1; }

expect_status() {
  local want=$1; shift
  set +e; "$@" >/dev/null 2>"$work/err"; local status=$?; set -e
  [ "$status" -eq "$want" ] || { echo "'$*' exited $status, expected $want"; exit 1; }
  [ -s "$work/err" ] || { echo "'$*' printed no message"; exit 1; }
}
expect_status 1 "$tool" archive list "$src/Data/Config/Menu.XML"
expect_status 1 "$tool" archive list "$work/missing.vrk"
expect_status 1 "$tool" archive extract "$work/out.vrk" "Data/Config/Menu.XM"
expect_status 2 "$tool" archive pack "$work/x.vrk"

# The build packs its data folder; every loose file is in the archive with the same bytes.
if [ -f "$build/data/data.vrk" ]; then
  (cd "$build" && find data -type f ! -name '*.vrk' | LC_ALL=C sort) > "$work/loose.txt"
  "$tool" archive list "$build/data/data.vrk" > "$work/packed.txt"
  cmp -s "$work/loose.txt" "$work/packed.txt" || { echo "data.vrk does not hold the data folder:"; diff "$work/loose.txt" "$work/packed.txt" || true; exit 1; }
  first=$(head -n 1 "$work/loose.txt")
  "$tool" archive extract "$build/data/data.vrk" "$first" | cmp -s - "$build/$first" || { echo "'$first' differs in data.vrk"; exit 1; }
fi
# The game plays the same from the archive (only the INI files, which are always read from disk,
# left loose) and from loose files alone.
if [ -f "$build/data/data.vrk" ]; then
  # Prints the summary; the log's complaints about missing or broken files go to problems-<name>.
  run_day() {
    local data=$1 name=$2 user; user=$(mktemp -d -p "$work")
    "$game" --headless --frames 300 --seed 7 --day 0 --bot --summary --user-dir "$user" --data-dir "$data"
    grep -E "Can't load|XML error|not a level pack" "$user/Varnoc.log" | LC_ALL=C sort > "$work/problems-$name" || true
  }
  for kind in archived loose; do
    mkdir -p "$work/$kind"
    cp -r "$build/data" "$work/$kind/"
    if [ -d "$build/packs" ]; then cp -r "$build/packs" "$work/$kind/"; fi
  done
  find "$work/archived/data" -type f ! -name '*.ini' ! -name 'data.vrk' -delete
  rm "$work/loose/data/data.vrk"
  both=$(run_day "$build" both); archived=$(run_day "$work/archived" archived); loose=$(run_day "$work/loose" loose)
  for kind in archived loose; do
    cmp -s "$work/problems-both" "$work/problems-$kind" || { echo "the $kind run misses files:"; diff "$work/problems-both" "$work/problems-$kind" || true; exit 1; }
  done
  [ "$both" = "$archived" ] || { printf 'archive-only run differs:\n%s\n%s\n' "$both" "$archived"; exit 1; }
  [ "$both" = "$loose" ] || { printf 'loose-only run differs:\n%s\n%s\n' "$both" "$loose"; exit 1; }
fi
echo "archive tool: ok"
