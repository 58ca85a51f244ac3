#!/usr/bin/env bash
# A game started from the command line keeps its score as one started from the menus:
# - an endless shift from --endless, left through the pause panel with 1200 points, enters the
#   endless high-score table and the high-score menu opens;
# - the widget gallery shows only its layout: the menus (and the first run's name panel) never
#   open behind it.
set -euo pipefail
game=$1; build=$2
here=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$build/packs/1/0.qlp" ]; then
  echo "command_line_scores: no content pack in $build; skipped"
  exit 0
fi
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "command_line_scores: $*"; exit 1; }

"$game" --headless --frames 300 --seed 3 --user-dir "$work/user" --data-dir "$build" \
  --input "$here/fixtures/first_player.input" >/dev/null
summary=$("$game" --headless --endless 0 --frames 900 --summary --seed 3 --user-dir "$work/user" --data-dir "$build" \
  --input "$here/fixtures/endless_from_command_line.input")
case "$summary" in *'"mode":"menus"'*) ;; *) fail "the shift did not end in the menus: $summary";; esac
after=$(sed -n '/Pause panel opens/,$p' "$work/user/Varnoc.log")
case "$after" in *"Menus: the high-score menu opens"*) ;; *) fail "the high-score menu did not open";; esac
tables=$("$build/tumblewick-tool" save show "$work/user/data.ssp" | tr -d ' \n')
case "$tables" in *'"table":"endless","entries":[{"name":"Ann","score":1200}'*) ;;
  *) fail "the endless table lacks the entry: $tables";; esac

"$game" --headless --ui-gallery data/config/ui_gallery.xml --frames 120 --data-dir "$build" \
  --user-dir "$work/gallery" >/dev/null
if grep -q "Menus: the .* opens" "$work/gallery/Varnoc.log"; then
  fail "a menu opened behind the gallery: $(grep 'Menus:' "$work/gallery/Varnoc.log")"
fi
echo "command_line_scores: ok"
