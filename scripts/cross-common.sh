# What the browser and Windows builds share: their Debian tools, Debian's source packages and
# the Emscripten environment. Sourced by scripts/build-deps, scripts/web and scripts/windows.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Tools of each target; the tests' browser and Wine come with them.
TW_WEB_PACKAGES=(emscripten chromium python3 dpkg-dev cmake make)
TW_WIN_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
  zip dpkg-dev cmake make)

cross_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

cross_install() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  step "apt-get update" cross_sudo apt-get update -q
  # shellcheck disable=SC2086
  step "apt-get install $(echo $missing | tr '\n' ' ')" cross_sudo env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends $missing
}

cross_install_web_tools() { cross_install "${TW_WEB_PACKAGES[@]}"; }
cross_install_win_tools() { cross_install "${TW_WIN_PACKAGES[@]}"; }

# `apt-get source` needs deb-src entries: one for every deb entry of the machine's sources (same
# addresses, suites and components), written once into files of our own.
TW_DEB_SRC_FILE=/etc/apt/sources.list.d/tumblewick-deb-src

cross_deb822_src_entries() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && [ "$file" != "$TW_DEB_SRC_FILE.sources" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" } /(^|\n)Types:([^\n]* )?deb( |\n|$)/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file"
  done
}

cross_classic_src_entries() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p'
}

cross_enable_debian_sources() {
  if ! ls "$TW_DEB_SRC_FILE".* >/dev/null 2>&1 &&
    ! grep -rqsE '^[[:space:]]*deb-src|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    cross_deb822_src_entries | cross_sudo tee "$TW_DEB_SRC_FILE.sources" >/dev/null
    cross_classic_src_entries | cross_sudo tee "$TW_DEB_SRC_FILE.list" >/dev/null
    step "apt-get update (with Debian's sources)" cross_sudo apt-get update -q
  elif ! ls /var/lib/apt/lists/*_Sources* >/dev/null 2>&1; then
    step "apt-get update (with Debian's sources)" cross_sudo apt-get update -q
  fi
}

# emcc runs Node scripts that need Debian's Node modules (acorn). Debian's package ships its
# system libraries prebuilt (a frozen cache), so nothing is built into it.
cross_web_environment() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  # The configure checks call emcc hundreds of times; its check of its own set-up once is enough.
  export EMCC_SKIP_SANITY_CHECK=1
}

# The content pack from a native build (made when missing): the pack is the same on every
# system, so the browser and Windows builds take it from there.
cross_native_pack() {
  local native=$1
  install_packages
  if [ ! -f "$native/CMakeCache.txt" ]; then
    step "configure ${native#"$TW_ROOT"/}" cmake -S "$TW_ROOT" -B "$native" -DCMAKE_BUILD_TYPE=Release \
      -DTW_BUILD_TESTS=OFF -DTW_BUILD_BENCH=OFF
  fi
  step "content pack" cmake --build "$native" -j"$(nproc)" --target content tumblewick
}

# Copies the pack as the installed game has it (the archive, the loose INI files, the level
# packs) into a folder; true when the folder changed.
cross_stage_pack() {
  local native=$1 pack=$2
  rm -rf "$pack.new"
  mkdir -p "$pack.new/data/config"
  cp "$native/data/data.vrk" "$pack.new/data/"
  cp "$native"/data/config/*.ini "$pack.new/data/config/"
  cp -r "$native/packs" "$pack.new/"
  if [ -d "$pack" ] && diff -rq "$pack" "$pack.new" >/dev/null; then
    rm -rf "$pack.new"
    return 1
  fi
  rm -rf "$pack"
  mv "$pack.new" "$pack"
}
