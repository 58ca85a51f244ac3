# Shared set-up for scripts/play and scripts/test: one line per step, details in a log file.
set -euo pipefail

TW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TW_SETUP_LOG=${TW_SETUP_LOG:-$TW_ROOT/build-logs/setup.log}
mkdir -p "$(dirname "$TW_SETUP_LOG")"

# Debian packages the build, the content pack and the tests need.
TW_PACKAGES=(
  cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-mixer-dev libgl-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libexpat1-dev libpng-dev libsquish-dev libfreetype-dev libcairo2-dev librsvg2-dev
  libvorbis-dev libogg-dev libstb-dev fonts-dejavu-core strace
  libgtest-dev libgmock-dev libbenchmark-dev python3-pil nlohmann-json3-dev clang-tidy
  dpkg-dev
)
# Checkers the tests use when they are there (the install test validates the desktop entry and
# the metainfo with them); a machine without them still builds and tests.
TW_OPTIONAL_PACKAGES=(desktop-file-utils appstream)

step() {
  local title=$1; shift
  printf '== %s\n' "$title"
  if ! "$@" >>"$TW_SETUP_LOG" 2>&1; then
    printf 'FAILED: %s (see %s)\n' "$title" "$TW_SETUP_LOG"
    tail -n 40 "$TW_SETUP_LOG"
    exit 1
  fi
}

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || printf '%s\n' "$p"
  done
}

install_packages() {
  local missing optional
  missing=$(missing_packages "${TW_PACKAGES[@]}")
  optional=$(missing_packages "${TW_OPTIONAL_PACKAGES[@]}")
  [ -z "$missing" ] && [ -z "$optional" ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # shellcheck disable=SC2086
  step "apt-get update" $sudo apt-get update -q
  if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    step "apt-get install $(echo $missing | tr '\n' ' ')" env DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
  fi
  # shellcheck disable=SC2086
  if [ -n "$optional" ] && ! env DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $optional >>"$TW_SETUP_LOG" 2>&1; then
    printf '== optional checkers not installed: %s (their checks are skipped)\n' "$(echo $optional | tr '\n' ' ')"
  fi
}

configure_and_build() {
  local dir=$1; shift
  step "configure $dir" cmake -S "$TW_ROOT" -B "$TW_ROOT/$dir" "$@"
  step "build $dir" cmake --build "$TW_ROOT/$dir" -j"$(nproc)"
}
