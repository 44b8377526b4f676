#!/usr/bin/env bash
# The set-up shared by ./play and ./test, against fake dpkg-query, apt-get and sudo: nothing is
# installed. Usage: setup_test.sh SOURCE_DIR
set -uo pipefail

root="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

expect() {  # expect WHAT EXPECTED ACTUAL
  if [[ "$2" != "$3" ]]; then
    printf 'FAILED: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    failures=$((failures + 1))
  fi
}

# Fake package tools. dpkg-query answers from statuses.txt ("name status" lines) and, like the real
# one, fails for a package it has never heard of. apt-get and sudo only write down their calls.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
package="${!#}"
while read -r name status; do
  if [[ "$name" == "$package" ]]; then printf '%s' "$status"; exit 0; fi
done <"$FAKE_DIR/statuses.txt"
echo "dpkg-query: no packages found matching $package" >&2
exit 1
FAKE
cat >"$scratch/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_DIR/calls.txt"
[[ "$1" != install || ! -e "$FAKE_DIR/install-fails" ]]
FAKE
cat >"$scratch/bin/sudo" <<'FAKE'
#!/usr/bin/env bash
echo -n "sudo " >>"$FAKE_DIR/calls.txt"
exec "$@"
FAKE
chmod +x "$scratch/bin/"*
export FAKE_DIR="$scratch" PATH="$scratch/bin:$PATH"

# Comments, blank lines, indentation, a trailing comment and a last line without a newline.
printf '# what the game needs\nalpha\n\n  beta   # the second\n   \ngamma\n#delta\nzeta' >"$scratch/packages.txt"
cat >"$scratch/statuses.txt" <<'LIST'
alpha install ok installed
beta deinstall ok config-files
zeta hold ok installed
LIST

in_setup() {  # runs a command with tools/setup.sh sourced over the fixture list
  (
    export TREADLINE_PACKAGE_LIST="$scratch/packages.txt"
    source "$root/tools/setup.sh"
    "$@"
  )
}

expect "package list" "alpha beta gamma zeta" "$(in_setup treadline_packages | tr '\n' ' ' | sed 's/ $//')"
expect "missing packages: removed and unknown ones" "beta gamma" \
  "$(in_setup treadline_missing_packages | tr '\n' ' ' | sed 's/ $//')"

as_root=""
((EUID == 0)) || as_root="sudo "
said="$(in_setup treadline_install_missing 2>&1)"
expect "install succeeds" 0 $?
expect "apt-get calls" "${as_root}apt-get update|${as_root}apt-get install -y beta gamma" \
  "$(paste -sd '|' "$scratch/calls.txt")"
[[ "$said" == *"beta gamma"* && "$said" == *"deps/debian-packages.txt"* ]] ||
  expect "the install names the packages and why" "a message naming beta gamma and the list" "$said"

rm "$scratch/calls.txt"
touch "$scratch/install-fails"
in_setup treadline_install_missing >/dev/null 2>&1
expect "a failed install fails the set-up" 1 $?
rm "$scratch/calls.txt" "$scratch/install-fails"

printf '%s\n' "alpha install ok installed" "beta install ok installed" "gamma install ok installed" \
  "zeta hold ok installed" >"$scratch/statuses.txt"
said="$(in_setup treadline_install_missing 2>&1)"
expect "nothing missing succeeds" 0 $?
expect "nothing missing says nothing" "" "$said"
expect "nothing missing runs no apt-get" "no calls" "$([[ -e "$scratch/calls.txt" ]] && cat "$scratch/calls.txt" || echo no calls)"

# The real list holds only package names.
bad_names="$(
  source "$root/tools/setup.sh"
  treadline_packages | grep -Ev '^[a-z0-9][a-z0-9+.-]+$'
)"
expect "the real list holds only package names" "" "$bad_names"

# ./test reads its arguments before it installs or builds anything.
"$root/test" --help >"$scratch/out.txt" 2>&1
expect "./test --help" 0 $?
grep -q -- '--sanitize' "$scratch/out.txt" || expect "./test --help lists --sanitize" "--sanitize" "$(cat "$scratch/out.txt")"
for wrong in "--bogus" "--filter" "--whole --filter x" "--seed 7" "--whole --seed x"; do
  "$root/test" $wrong >"$scratch/out.txt" 2>&1
  expect "./test $wrong exits 2" 2 $?
done

((failures == 0)) && echo "set-up checks passed"
exit $((failures > 0))
