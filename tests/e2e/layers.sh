#!/bin/bash
# The source tree keeps its layers, and the check catches a planted upward include.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
check="$here/scripts/check-layers"
"$check" "$here"

plant=$(mktemp -d)
trap 'rm -rf "$plant"' EXIT
mkdir -p "$plant/src/core/engine" "$plant/src/core/game" "$plant/src/core/menus"
printf '#include "engine/render.h"\n#include "resources/xml.h"\n' >"$plant/src/core/engine/fine.cpp"
printf '#include "game/day/level.h"\n#include "ui/input_list.h"\n' >"$plant/src/core/menus/fine.cpp"
"$check" "$plant" || { echo "layers: a tree without upward includes was refused"; exit 1; }

for planted in 'engine/up.cpp:#include "game/day/level.h"' 'game/up.h:#include "menus/ui_interface.h"' \
    'game/sdl.cpp:#include <SDL2/SDL.h>'; do
    file=${planted%%:*}
    printf '%s\n' "${planted#*:}" >"$plant/src/core/$file"
    if "$check" "$plant" >/dev/null; then
        echo "layers: the planted include of $file passed"
        exit 1
    fi
    rm "$plant/src/core/$file"
done
echo "layers: ok"
