#!/usr/bin/env bash
# World 1's first day runs from the built content pack, both from the archive and from loose files.
set -euo pipefail
game=$1; build=$2
user=$(mktemp -d); trap 'rm -rf "$user"' EXIT

out=$("$game" --headless --day 0 --frames 2000 --user-dir "$user" --data-dir "$build" --summary)
case "$out" in *'"mode":"career"'*'"day":0,'*'"goal":450,"expert_goal":750,'*) ;; *) echo "day 0 not from the pack: $out"; exit 1;; esac

# The same day from the archive: a data folder holding data.vrk, the packs and the INI files
# (those are read through the profile functions, which see loose files only).
mkdir -p "$user/pack/data/config"
cp "$build/data/data.vrk" "$user/pack/data/"
cp "$build"/data/config/*.ini "$user/pack/data/config/"
cp -r "$build/packs" "$user/pack/"
again=$("$game" --headless --day 0 --frames 2000 --user-dir "$user" --data-dir "$user/pack" --summary)
[ "$out" = "$again" ] || { echo "archive run differs: $again"; exit 1; }
echo "content first day: ok"
