#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
# Usage: install_test.sh CMAKE BUILD_DIR SOURCE_ASSETS GENERATED_ASSETS VERSION
set -uo pipefail

cmake="$1" build="$2" source_assets="$3" generated_assets="$4" version="$5"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
  cat "$prefix/install.log"
  fail "cmake --install"
  exit 1
fi

[[ -x "$prefix/bin/treadline" ]] || fail "bin/treadline is not an executable"
said="$("$prefix/bin/treadline" --version 2>&1)"
[[ "$said" == "treadline $version" ]] || fail "bin/treadline --version printed '$said', not 'treadline $version'"

desktop="$prefix/share/applications/treadline.desktop"
for line in "Name=Treadline" "Exec=treadline" "Icon=treadline" "Categories=Game;ActionGame;" "Type=Application"; do
  grep -qxF "$line" "$desktop" 2>/dev/null || fail "treadline.desktop lacks $line"
done

icons="$prefix/share/icons/hicolor"
[[ -s "$icons/scalable/apps/treadline.svg" ]] || fail "the scalable icon is missing"
for side in 64 128 256; do
  png="$icons/${side}x${side}/apps/treadline.png"
  # A PNG's header holds its width and height as big-endian 32-bit numbers at bytes 16 and 20.
  read -r -a header < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null)
  if ((${#header[@]} != 8)); then
    fail "$png is missing"
    continue
  fi
  width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
  height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
  [[ "$width x $height" == "$side x $side" ]] || fail "$png is $width x $height, not $side x $side"
done

data="$prefix/share/treadline"
[[ -d "$data" ]] || fail "share/treadline is missing"
if [[ -n "$(find "$data" -name CMakeLists.txt -o -name '*.cmake')" ]]; then fail "build scripts were installed"; fi
while IFS= read -r file; do
  [[ -e "$data/$file" ]] || fail "asset $file was not installed"
done < <(
  cd "$source_assets" && find . -type f ! -name CMakeLists.txt ! -name '*.cmake' ! -name '*.sh' ! -name '*.py'
  [[ -d "$generated_assets" ]] && cd "$generated_assets" && find . -path ./CMakeFiles -prune -o -type f ! -name '*.cmake' -print
)

((failures == 0)) && echo "install checks passed"
exit $((failures > 0))
