# Shared by ./play and ./test (sourced, not run): installs the Debian packages that are missing
# and configures and builds a preset. Everything here is a function; sourcing runs nothing.
#
# TREADLINE_JOBS overrides the number of parallel build and test jobs.

TREADLINE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TREADLINE_PACKAGE_LIST="${TREADLINE_PACKAGE_LIST:-$TREADLINE_ROOT/deps/debian-packages.txt}"

# Most parallel test jobs: more than this only makes the tests fight over memory.
TREADLINE_MAX_TEST_JOBS=8

treadline_say() { printf '%s\n' "$*" >&2; }

# The package names in the list, one a line: comments (from '#' to the end of the line) and
# blank lines are skipped.
treadline_packages() {
  local line
  while IFS= read -r line || [[ -n "$line" ]]; do
    line="${line%%#*}"
    read -r line _ <<<"$line"
    if [[ -n "$line" ]]; then printf '%s\n' "$line"; fi
  done <"$TREADLINE_PACKAGE_LIST"
}

# The listed packages that dpkg does not report as installed, one a line.
treadline_missing_packages() {
  local package status
  while IFS= read -r package; do
    # An unknown package prints nothing and fails; a removed one reads "deinstall ok config-files".
    status="$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)"
    if [[ "$status" != *"ok installed"* ]]; then printf '%s\n' "$package"; fi
  done < <(treadline_packages)
}

# Installs whatever is missing, saying which packages and why. Returns non-zero when they cannot
# be installed.
treadline_install_missing() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    treadline_say "This is not a Debian system: install what deps/debian-packages.txt lists by hand."
    return 0
  fi
  local missing=()
  mapfile -t missing < <(treadline_missing_packages)
  if ((${#missing[@]} == 0)); then return 0; fi

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      treadline_say "Treadline needs these Debian packages, which are not installed: ${missing[*]}"
      treadline_say "Install them as root:  apt-get install ${missing[*]}"
      return 1
    fi
    as_root=(sudo)
  fi
  treadline_say "Installing ${#missing[@]} Debian package(s) that building and running Treadline need" \
    "(listed in deps/debian-packages.txt) and that are not installed yet:"
  treadline_say "  ${missing[*]}"
  if ((${#as_root[@]} > 0)); then treadline_say "This runs apt-get through sudo, which may ask for your password."; fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update || {
    treadline_say "apt-get update failed."
    return 1
  }
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" || {
    treadline_say "Installing the packages failed: ${missing[*]}"
    return 1
  }
}

# Parallel jobs for this machine: the processor count, at most TREADLINE_MAX_TEST_JOBS.
treadline_jobs() {
  if [[ -n "${TREADLINE_JOBS:-}" ]]; then
    printf '%s\n' "$TREADLINE_JOBS"
    return
  fi
  local cpus
  cpus="$(nproc 2>/dev/null || echo 2)"
  if ((cpus > TREADLINE_MAX_TEST_JOBS)); then cpus=$TREADLINE_MAX_TEST_JOBS; fi
  printf '%s\n' "$cpus"
}

# treadline_build PRESET: configures (warnings are errors when CI is set) and builds every target of
# the preset into build/PRESET. Ninja prints its progress as it goes. The caller's folder stays the
# same, so that relative paths among the game's arguments keep their meaning.
treadline_build() {
  local preset="$1"
  local werror=OFF
  if [[ -n "${CI:-}" ]]; then werror=ON; fi
  local jobs=()
  if [[ -n "${TREADLINE_JOBS:-}" ]]; then jobs=(-j "$TREADLINE_JOBS"); fi
  (
    cd "$TREADLINE_ROOT" || exit 1
    treadline_say "Configuring build/$preset ..."
    cmake --preset "$preset" -DTREADLINE_WERROR="$werror" || {
      treadline_say "Configuring build/$preset failed."
      exit 1
    }
    treadline_say "Building build/$preset ..."
    cmake --build --preset "$preset" "${jobs[@]}" || {
      treadline_say "Building build/$preset failed."
      exit 1
    }
  )
}

# The whole set-up that both commands start with.
treadline_setup() {
  local preset="$1"
  treadline_install_missing || return 1
  treadline_build "$preset"
}
