# Sourced by the whole-game tests: what they need from the build before they can run.
#
# A test that cannot run here says why and exits with the status ctest counts as skipped (the
# tests are registered with SKIP_RETURN_CODE 77). A build that builds the content pack
# (TW_CONTENT_BUILT=1, set by ctest; also the default when a script is run by hand) must have it:
# a missing file there is a failure, not a skip.
TW_SKIP_STATUS=77

skip_test() {  # REASON...
  echo "skipped: $*"
  exit "$TW_SKIP_STATUS"
}

require_content() {  # FILE...: paths in the build folder
  local f
  for f in "$@"; do
    [ -e "$f" ] && continue
    if [ "${TW_CONTENT_BUILT:-1}" = 1 ]; then
      echo "FAILED: $f is missing, but this build builds the content pack"
      exit 1
    fi
    skip_test "no content pack in this build ($f)"
  done
}

# The status a run of the game ends with when no OpenGL context can be made (a screenshot run).
TW_NO_GL_STATUS=3

# Python with Pillow (Debian's python3-pil belongs to the system's python3).
tw_python() {
  if [ -x /usr/bin/python3 ]; then /usr/bin/python3 "$@"; else python3 "$@"; fi
}
