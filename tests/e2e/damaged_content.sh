#!/usr/bin/env bash
# Damages the files of the built content one at a time (removed, cut in half, emptied, random
# bytes) and plays a day headless on each: every run must end without a hang, a crash or a
# sanitizer report, and its stderr or a log line that an intact run does not write must name the
# damaged file.
#
# The files are those a run really opens (found by tracing an intact run of each mode): loose
# files in a data folder without the archive, and the archive itself beside the tuning files.
# By default a quick selection (below, about seventy runs, a minute on two idle cores); TW_DAMAGE_ALL=1 (scripts/damage-content)
# damages every file in every way. Failures keep their damaged file and log under
# BUILD/damaged-content.
set -euo pipefail
game=$1; build=$2
all=${TW_DAMAGE_ALL:-0}
frames=${TW_DAMAGE_FRAMES:-300}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
keep="$build/damaged-content"
rm -rf "$keep"
command -v strace >/dev/null || { echo "damaged content: strace is needed to find the files a run opens"; exit 1; }

ways=(removed truncated empty random)
# Opened by a day with every XML file of data/config, but read only by a developer's mode (the
# widget gallery's sample layout): a day cannot notice its damage.
not_for_a_day=" data/config/ui_gallery.xml "

# The endless mode reads every tuning section; a file is damaged in the first mode that opens it.
modes=("--endless 0" "--day 0" "--endless 1" "--endless 2")

# Layouts of links to the built content; each worker damages its own copy.
make_layouts() {
  local dir=$1
  mkdir -p "$dir/loose" "$dir/archive/data/config"
  cp -rs "$build/data" "$build/packs" "$dir/loose/"
  rm "$dir/loose/data/data.vrk"
  ln -s "$build/data/data.vrk" "$dir/archive/data/data.vrk"
  ln -s "$build"/data/config/*.ini "$dir/archive/data/config/"
  cp -rs "$build/packs" "$dir/archive/"
}

# The content files (relative to the layout) that an intact run of one mode opens.
opened_files() {
  local layout=$1 mode=$2 user
  user=$(mktemp -d -p "$work")
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=openat -e signal=none -o "$work/trace" \
    "$game" --headless $mode --frames 2 --data-dir "$layout" --user-dir "$user" >/dev/null 2>&1 || true
  grep -v ' = -1 ' "$work/trace" | grep -o "\"$layout/[^\"]*\"" | tr -d '"' | sed "s|^$layout/||" | sort -u |
    while IFS= read -r f; do [ -f "$layout/$f" ] && printf '%s\n' "$f"; done
}

# Writes the list of cases, one a line: layout, mode index, way, file. The quick selection
# damages the files read by their own kind of reader (XML, fonts, the career pack, the archive) in
# every way, and each tuning file, each endless pack and one picture of each kind (a figure, the
# common pictures, a world, ...) in one way, the ways taking turns.
list_cases() {
  local seen=" " i f folder way turn=0
  declare -A pictureFolders=()
  for i in "${!modes[@]}"; do
    while IFS= read -r f; do
      case "$seen$not_for_a_day" in *" $f "*) continue ;; esac
      seen+="$f "
      if [ "$all" != 1 ]; then
        if [[ "$f" == *.dds ]]; then
          folder=$(cut -d/ -f1-4 <<<"${f%/*}")
          [ -n "${pictureFolders[$folder]:-}" ] && continue
          pictureFolders[$folder]=1
        fi
        if [[ "$f" == *.dds || "$f" == *.ini || "$f" == *endless.qlp ]]; then
          printf 'loose %d %s %s\n' "$i" "${ways[$((turn++ % 4))]}" "$f"
          continue
        fi
      fi
      for way in "${ways[@]}"; do printf 'loose %d %s %s\n' "$i" "$way" "$f"; done
    done < <(opened_files "$work/w0/loose" "${modes[$i]}")
  done
  for way in "${ways[@]}"; do printf 'archive 0 %s data/data.vrk\n' "$way"; done
}

damage() {
  local path=$1 way=$2 original=$3 size
  size=$(stat -L -c %s "$original")
  rm -f "$path"
  case $way in
    removed) ;;
    truncated) head -c $((size / 2)) "$original" >"$path" ;;
    empty) : >"$path" ;;
    random) head -c "$size" /dev/urandom >"$path" ;;
  esac
}

# The log of an intact run of each layout and mode: an intact run already names many files
# ("... OK"), so a damaged run must add a line of its own about the file.
intact_logs() {
  local root=$1 layout mode user
  for layout in loose archive; do
    for mode in "${!modes[@]}"; do
      user=$(mktemp -d -p "$work")
      # shellcheck disable=SC2086
      timeout 120 "$game" --headless ${modes[$mode]} --frames "$frames" --data-dir "$root/$layout" \
        --user-dir "$user" >/dev/null 2>&1 || true
      cp "$user/Varnoc.log" "$root/intact.$layout.$mode" 2>/dev/null || : >"$root/intact.$layout.$mode"
      rm -rf "$user"
    done
  done
}

# True when the log has a line naming the file that the intact run's log does not have.
names_damage() {
  local log=$1 file=$2 intact=$3
  [ -f "$log" ] && grep -F "$file" "$log" | grep -qvxF -f "$intact"
}

# Plays one damaged day; prints a line for a failure.
run_case() {
  local root=$1 layout=$2 mode=$3 way=$4 file=$5
  local dir="$root/$layout" user status err log why=""
  damage "$dir/$file" "$way" "$build/$file"
  user=$(mktemp -d -p "$work")
  set +e
  # shellcheck disable=SC2086
  timeout 120 "$game" --headless ${modes[$mode]} --frames "$frames" --data-dir "$dir" --user-dir "$user" \
    >/dev/null 2>"$user/stderr"
  status=$?
  set -e
  err=$(cat "$user/stderr")
  log="$user/Varnoc.log"
  if [ "$status" -eq 124 ]; then
    why="did not end"
  elif grep -Eq 'Sanitizer|runtime error' <<<"$err"; then
    why="sanitizer report"
  elif ! { [ "$status" -eq 0 ] || { [ "$status" -eq 1 ] && [[ "$err" == *"cannot be played"* ]]; }; }; then
    why="exit status $status"
  elif [ -f "$log" ] && grep -qF "'$file' is not a glyph table" "$log" && grep -qF "Font $file   OK" "$log"; then
    why="the log says OK for the font it refused"
  elif ! names_damage "$log" "$file" "$root/intact.$layout.$mode" && [[ "$err" != *"$file"* ]]; then
    # Without the archive the game cannot know it is missing: the pictures it held are named.
    if ! { [ "$layout/$way" = archive/removed ] && grep -q "Can't load" "$log"; }; then
      why="no line names the file"
    fi
  fi
  if [ -n "$why" ]; then
    local saved="$keep/${file//\//_}.$way"
    mkdir -p "$saved"
    [ -e "$dir/$file" ] && cp "$dir/$file" "$saved/damaged"
    cp "$user/stderr" "$saved/" 2>/dev/null || true
    cp "$log" "$saved/" 2>/dev/null || true
    echo "FAILED: $file $way (${modes[$mode]}): $why (kept in $saved)"
  fi
  rm -f "$dir/$file"
  ln -s "$build/$file" "$dir/$file"
  rm -rf "$user"
}

for w in 0 1; do make_layouts "$work/w$w"; done
list_cases >"$work/cases"
total=$(wc -l <"$work/cases")
if [ -n "${TW_DAMAGE_LIST:-}" ]; then cat "$work/cases"; exit 0; fi
intact_logs "$work/w0"
cp "$work"/w0/intact.* "$work/w1/"
# Two workers, each on its own layouts.
for w in 0 1; do
  awk -v w="$w" 'NR % 2 == w' "$work/cases" | while read -r layout mode way file; do
    run_case "$work/w$w" "$layout" "$mode" "$way" "$file"
  done >"$work/failures.$w" &
done
wait
cat "$work"/failures.* >"$work/failures"
if [ -s "$work/failures" ]; then
  cat "$work/failures"
  echo "damaged content: $(wc -l <"$work/failures") of $total runs failed"
  exit 1
fi
echo "damaged content: ok ($total runs, $(cut -d' ' -f4 "$work/cases" | sort -u | wc -l) files)"
