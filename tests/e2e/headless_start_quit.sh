#!/usr/bin/env bash
# A headless run starts, plays 100 frames in the menus, prints its summary and logs start to end.
set -euo pipefail
game=$1; build=$2
user=$(mktemp -d); trap 'rm -rf "$user"' EXIT

out=$("$game" --headless --frames 100 --user-dir "$user" --data-dir "$build" --summary)
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "expected one line, got: $out"; exit 1; }
case "$out" in *'"frames":100,'*'"mode":"menus"'*'"trace":"'*) ;; *) echo "bad summary: $out"; exit 1;; esac

log="$user/Varnoc.log"
head -c 9 "$log" | grep -qx 'Started: ' || { echo "log does not begin with Started:"; exit 1; }
tail -n 1 "$log" | grep -Eq '^Finished: [0-9]{2}:[0-9]{2}:[0-9]{2}, [0-9]{2}/[0-9]{2}/[0-9]{4}$' || { echo "no Finished line"; exit 1; }
[ "$(stat -c %a "$user/Varnoc.log")" = 600 ] || { echo "log is not private"; exit 1; }

# The same run twice gives the same summary.
again=$("$game" --headless --frames 100 --user-dir "$user" --data-dir "$build" --summary)
[ "$out" = "$again" ] || { echo "runs differ"; exit 1; }

# A bad option or value: one line and status 2.
for args in "--frames" "--frames x" "--bogus" "--endless 7"; do
  set +e; msg=$("$game" $args 2>&1); status=$?; set -e
  [ "$status" -eq 2 ] || { echo "'$args' exited $status"; exit 1; }
  [ "$(printf '%s\n' "$msg" | wc -l)" -eq 1 ] || { echo "'$args' printed: $msg"; exit 1; }
done

# A recording replays: record a scripted run, then play the recording back.
printf '0 move 100 120\n5 down 0\n9 up 0\n12 key 27\n' > "$user/in.txt"
"$game" --headless --frames 20 --user-dir "$user" --data-dir "$build" --input "$user/in.txt" --record "$user/rec.txt"
grep -q '^5 down 0$' "$user/rec.txt" && grep -q '^9 up 0$' "$user/rec.txt" && grep -q '^12 key 27$' "$user/rec.txt" \
  || { echo "recording lacks events:"; cat "$user/rec.txt"; exit 1; }
"$game" --headless --frames 20 --user-dir "$user" --data-dir "$build" --input "$user/rec.txt" >/dev/null
echo "headless start and quit: ok"
