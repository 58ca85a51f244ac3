#!/usr/bin/env bash
# The drawn art: the same sources draw the same bytes, and `content placeholders` lists exactly
# the pictures of a built data folder that are still labelled placeholders.
set -euo pipefail
game=$1; build=$2
tool="$build/tumblewick-tool"
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/lib/content.sh"
require_content "$build/content-build/art.txt"

"$tool" content art "$root/content/layout/world1.layout" "$build/data/config" "$work/out" "$work/art.txt" \
  "$root/content/layout/world2.layout" "$root/content/layout/world3.layout"
cmp -s "$work/art.txt" "$build/content-build/art.txt" || { echo "the art set differs from the build's"; exit 1; }
while IFS= read -r path; do
  cmp -s "$work/out/$path" "$build/$path" || { echo "$path is not drawn the same twice"; exit 1; }
done < "$work/art.txt"

# No drawn picture is listed; every listed one is a placeholder the build wrote.
"$tool" content placeholders "$build/data" > "$work/listed.txt"
sed 's|^data/||' "$work/art.txt" | LC_ALL=C sort > "$work/drawn.txt"
if LC_ALL=C comm -12 "$work/listed.txt" "$work/drawn.txt" | grep -q .; then
  echo "drawn pictures listed as placeholders:"; LC_ALL=C comm -12 "$work/listed.txt" "$work/drawn.txt"; exit 1
fi
sed 's|^data/||' "$build/content-build/pictures.txt" | LC_ALL=C sort > "$work/placeholders.txt"
cmp -s "$work/listed.txt" "$work/placeholders.txt" || { echo "listed placeholders differ from those written:"; diff "$work/listed.txt" "$work/placeholders.txt" || true; exit 1; }
# A folder of drawn pictures lists nothing; a missing folder is an error.
[ -z "$("$tool" content placeholders "$work/out")" ] || { echo "drawn pictures listed"; exit 1; }
if "$tool" content placeholders "$work/missing" 2>/dev/null; then echo "a missing folder was accepted"; exit 1; fi
# A world's layout builds on another; one that names itself as its base is refused, not followed
# for ever.
printf 'base loop.layout\n' > "$work/loop.layout"
if "$tool" content art "$work/loop.layout" "$build/data/config" "$work/loop" "$work/loop.txt" \
  "$root/content/layout/world2.layout" "$root/content/layout/world3.layout" 2> "$work/loop.err"; then
  echo "a layout that is its own base was accepted"; exit 1
fi
grep -q "nest too deep" "$work/loop.err" || { echo "no reason given: $(cat "$work/loop.err")"; exit 1; }
echo "content art: ok"
