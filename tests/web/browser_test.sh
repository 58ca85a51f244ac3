#!/usr/bin/env bash
# The browser build in Debian's headless Chromium, served over 127.0.0.1 as a web host would:
# - a headless day played by the automatic player gives the native game's summary, trace and
#   all, and the canvas shows the drawn day;
# - what the game saved is in the browser's storage when the page is loaded again;
# - a browser without WebGL 2 gets the page's explanation, not a blank page.
# Usage: browser_test.sh SITE NATIVE_BUILD
set -euo pipefail
site=$1
native=$2
[ -f "$site/index.html" ] && [ -f "$site/tumblewick.wasm" ] || {
  echo "no built site in $site (scripts/web build)"
  exit 1
}
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.2
done

# Loads the page with a query in a fresh or kept browser profile and prints the DOM at the end.
browse() {
  local query=$1 profile=$2
  shift 2
  timeout 600 chromium --headless --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
    --user-data-dir="$profile" --no-first-run --virtual-time-budget=900000 "$@" \
    --dump-dom "http://127.0.0.1:$port/$query" 2>"$work/chromium.log"
}

attribute() {  # attribute NAME < dom
  sed -n "s/.*<body[^>]* data-$1=\"\\([^\"]*\\)\".*/\\1/p" | head -n 1
}

fail() {
  echo "FAIL: $*"
  exit 1
}

options=(--headless --bot --day 0 --frames 8000 --seed 1 --summary)
echo "== native run: ${options[*]}"
expected=$("$native/tumblewick" "${options[@]}" --data-dir "$native" --user-dir "$work/native-user" | tail -n 1)

echo "== browser run: ?headless&bot&day=0&frames=8000&seed=1&summary"
dom=$(browse '?headless&bot&day=0&frames=8000&seed=1&summary' "$work/profile")
state=$(attribute state <<<"$dom")
[ "$state" = ended ] || fail "the page did not finish its run (state '$state'); $(tail -n 5 "$work/chromium.log")"
got=$(sed -n 's:.*<pre id="summary">\([^<]*\)</pre>.*:\1:p' <<<"$dom" | sed 's/&quot;/"/g')
[ "$got" = "$expected" ] || fail "the browser's summary differs from the native one:
  browser: $got
  native:  $expected"
served=$(sed -n 's/.*"tables_served":\([0-9]*\).*/\1/p' <<<"$got")
[ "${served:-0}" -gt 0 ] || fail "no table was served: $got"
lit=$(attribute lit-pixels <<<"$dom")
[ "${lit:-0}" -gt 100000 ] || fail "the canvas shows little of the day: $lit lit pixels of 480000"
echo "   same summary as the native game (tables served: $served), $lit of 480000 pixels drawn"

echo "== reload: the player's folder survives"
saved=$(attribute stored-at-end <<<"$dom")
grep -q . <<<"$saved" || fail "the run left nothing in the player's folder"
dom=$(browse '?headless&frames=1' "$work/profile")
restored=$(attribute stored-at-start <<<"$dom")
[ "$restored" = "$saved" ] || fail "the reloaded page found other files:
  after the run: $(tr '\n' ';' <<<"$saved")
  on reload:     $(tr '\n' ';' <<<"$restored")"
echo "   $(wc -l <<<"$saved") files came back: $(cut -d' ' -f1 <<<"$saved" | tr '\n' ' ')"

echo "== without WebGL 2"
dom=$(browse '' "$work/profile-no-webgl" --disable-webgl2)
[ "$(attribute state <<<"$dom")" = no-webgl ] || fail "the page without WebGL 2 did not say so"
grep -q '<div id="no-webgl" class="card">' <<<"$dom" || fail "the explanation is not shown"
echo "   the page explains what is missing"
echo "browser tests passed"
