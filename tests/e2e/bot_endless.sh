#!/bin/bash
# The automatic player runs the first minute of each endless difficulty: groups are
# served, points are made, no star is lost and nothing is negative.
set -eu
game="$1"
build="$2"
source "$(dirname "$0")/lib/content.sh"
require_content "$build/packs/1/0.qlp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=$((85 * 60))
for difficulty in 0 1 2; do
    summary=$("$game" --headless --bot --seed 2 --endless $difficulty --frames $frames --summary --data-dir "$build" \
        --user-dir "$work/$difficulty")
    echo "$summary"
    case "$summary" in *'"mode":"endless"'*) ;; *) echo "bot_endless: not in endless mode"; exit 1 ;; esac
    case "$summary" in *':-'*) echo "bot_endless: a negative count"; exit 1 ;; esac
    case "$summary" in *'"stars":3,'*) ;; *) echo "bot_endless: difficulty $difficulty: a star was lost"; exit 1 ;; esac
    case "$summary" in *'"score":0,'* | *'"tables_served":0,'*)
        echo "bot_endless: difficulty $difficulty: nobody was served"; exit 1 ;;
    esac
done
# Played on until the shift is lost: the summary counts what cost the stars (the shift turns each
# loss into a lost star at once), at least four tables and cars together.
summary=$("$game" --headless --bot --seed 1 --endless 2 --frames 30000 --summary --data-dir "$build" --user-dir "$work/lost")
echo "$summary"
case "$summary" in *'"stars":-1,'*) ;; *) echo "bot_endless: the hard shift was not lost in 30000 frames"; exit 1 ;; esac
tables=$(sed 's/.*"tables_lost":\([0-9]*\).*/\1/' <<<"$summary")
cars=$(sed 's/.*"cars_lost":\([0-9]*\).*/\1/' <<<"$summary")
[ $((tables + cars)) -ge 4 ] || { echo "bot_endless: four stars lost, but $tables tables and $cars cars counted"; exit 1; }
echo "bot_endless: ok"
