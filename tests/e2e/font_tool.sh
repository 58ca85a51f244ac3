#!/usr/bin/env bash
# `tumblewick-tool font build` writes the pack's font files readable by every user, like every
# other pack file.
set -euo pipefail
build=$2
tool="$build/tumblewick-tool"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -f "$font" ] || { echo "font tool: no $font; skipped"; exit 0; }
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
umask 022
"$tool" font build "$font" "$work/small.ufpt" --size 12 --chars "ab" >/dev/null
for file in small.ufpt small.dds; do
  [ "$(stat -c %a "$work/$file")" = 644 ] || { echo "font tool: $file is $(stat -c %a "$work/$file")"; exit 1; }
done
echo "font tool: ok"
