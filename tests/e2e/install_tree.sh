#!/bin/bash
# Installs the build into a temporary prefix (through DESTDIR, as a package build does), checks
# every installed file, validates the desktop entry and the metainfo where the validators are
# installed, and plays a day with the installed game started by its desktop entry's command,
# from another folder and without --data-dir.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp" "$build/data/data.vrk"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=/opt/tumblewick-test
root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix "$prefix" >"$work/install.log"
tree="$root$prefix"
fail() {
    echo "install_tree: $*"
    exit 1
}

app_id=org.tumblewick.Tumblewick
expected=(
    bin/tumblewick bin/tumblewick-tool
    share/tumblewick/data/data.vrk share/tumblewick/data/config/config.ini
    share/tumblewick/data/config/language.ini share/tumblewick/data/config/waiter.ini
    share/tumblewick/packs/1/0.qlp share/tumblewick/packs/1/endless.qlp
    share/tumblewick/packs/2/endless.qlp share/tumblewick/packs/3/endless.qlp
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
    share/man/man6/tumblewick.6 share/man/man1/tumblewick-tool.1
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for f in "${expected[@]}"; do
    [ -s "$tree/$f" ] || fail "missing $f"
done
[ -x "$tree/bin/tumblewick" ] || fail "bin/tumblewick is not executable"
# Every tuning file the game reads directly lies loose beside the archive.
for ini in "$build"/data/config/*.ini; do
    [ -f "$tree/share/tumblewick/data/config/$(basename "$ini")" ] || fail "missing loose $(basename "$ini")"
done

# Each icon is a PNG of its folder's size.
for size in 16 24 32 48 64 128 256; do
    png="$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    header=$(od -An -tx1 -j12 -N12 "$png" | tr -d ' \n')
    want=$(printf '49484452%08x%08x' "$size" "$size")
    [ "$header" = "$want" ] || fail "$png is not a ${size}x${size} PNG ($header)"
done

desktop="$tree/share/applications/$app_id.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry not valid"
else
    echo "install_tree: desktop-file-validate not installed; desktop entry not validated"
fi
metainfo="$tree/share/metainfo/$app_id.metainfo.xml"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "metainfo not valid"
else
    echo "install_tree: appstreamcli not installed; metainfo not validated"
fi
for lang in de fr; do
    grep -q "^Name\[$lang\]=" "$desktop" || fail "no $lang name in the desktop entry"
    grep -q "^Comment\[$lang\]=" "$desktop" || fail "no $lang comment in the desktop entry"
done
grep -q "^Icon=$app_id$" "$desktop" || fail "the desktop entry does not name the installed icon"

# One version everywhere: the program, the metainfo's release and the manual pages.
version=$("$tree/bin/tumblewick" --version | sed -n 's/^tumblewick //p')
[ -n "$version" ] || fail "--version printed no version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q "Tumblewick $version" "$tree/share/man/man6/tumblewick.6" || fail "man page is not of $version"

# The desktop entry's command, run the way a launcher runs it: found on PATH, from the home
# folder, without --data-dir.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
command=${exec_line%% *}
[ -x "$tree/bin/$command" ] || fail "Exec names '$command', which is not installed in bin/"
user="$work/user"
summary=$(cd "$work" && PATH="$tree/bin:$PATH" "$command" --headless --seed 5 --day 2 --days 1 --frames 25000 \
    --summary --user-dir "$user")
echo "$summary"
case "$summary" in
    *'"days_played":1,'*) ;;
    *) fail "the installed game did not play a day" ;;
esac
grep -q "^Started: .*tumblewick $version" "$user/Varnoc.log" || fail "the log's Started line lacks the version"
echo "install_tree: ${#expected[@]} files, day played by the installed game"
