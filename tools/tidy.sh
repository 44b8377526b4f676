#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the C++ files that a change touched, with every
# finding an error. Needs build/release configured (its compile_commands.json).
#
#   tools/tidy.sh            the files changed since this branch left main; on main itself (and in
#                            a fresh clone of it), the files of the last commit: for a merge commit,
#                            everything the merge brought in
#   tools/tidy.sh BASE       the files changed since commit BASE
#   tools/tidy.sh --all      every file of the build (slow: about a minute a file)
#
# A touched header is checked through the source file of the same name beside it. The build uses
# GCC's precompiled headers, which clang cannot read: the checks run on a copy of the compile
# commands that includes the plain prefix headers instead, and clang is told to pass over the GCC
# warning options it does not know (-Wshadow=local).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$TREADLINE_ROOT"

database="build/release/compile_commands.json"
if [[ ! -f "$database" ]]; then
  echo "tools/tidy.sh: $database is missing; run ./test (or cmake --preset release) first" >&2
  exit 2
fi

# The files to check, relative to the root, one a line.
changed_files() {
  local base="${1:-}"
  if [[ -z "$base" ]]; then
    if git rev-parse --verify -q main >/dev/null; then base="$(git merge-base HEAD main)"; fi
    # On main itself the merge base is HEAD: take the last commit instead.
    if [[ -z "$base" || "$base" == "$(git rev-parse HEAD)" ]]; then
      if ! base="$(git rev-parse --verify -q HEAD^1)"; then return 0; fi  # a first commit
    fi
  fi
  # Against the working tree, so that changes not yet committed count too (CI's tree is clean).
  git diff --name-only --diff-filter=AMR "$base" -- src tests tools bench
}

mapfile -t listed < <(python3 - "$database" <<'EOF'
import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(entry["file"], os.getcwd()))
EOF
)
declare -A built=()
for file in "${listed[@]}"; do built["$file"]=1; done

files=()
if [[ "${1:-}" == --all ]]; then
  files=("${listed[@]}")
else
  declare -A chosen=()
  while IFS= read -r file; do
    case "$file" in
      *.h | *.hpp) file="${file%.*}.cpp" ;;
      *.cpp | *.cc) ;;
      *) continue ;;
    esac
    if [[ -n "${built[$file]:-}" && -z "${chosen[$file]:-}" ]]; then
      chosen["$file"]=1
      files+=("$file")
    fi
  done < <(changed_files "${1:-}")
fi
if ((${#files[@]} == 0)); then
  echo "No C++ file of the build was touched: nothing for clang-tidy to check."
  exit 0
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/treadline-tidy-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
python3 - "$database" "$scratch" <<'EOF'
import json, os, re, shutil, sys
database, scratch = sys.argv[1], sys.argv[2]
copies = {}
def plain(match):
    header = match.group(1)
    if header not in copies:
        copy = os.path.join(scratch, "prefix%d.hxx" % len(copies))
        shutil.copyfile(header, copy)
        copies[header] = copy
    return "-include " + copies[header]
entries = json.load(open(database))
for entry in entries:
    entry["command"] = re.sub(r"-include (\S+cmake_pch\.hxx)", plain, entry["command"])
json.dump(entries, open(os.path.join(scratch, "compile_commands.json"), "w"))
EOF

echo "clang-tidy checks ${#files[@]} file(s):"
printf '  %s\n' "${files[@]}"
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(treadline_jobs)" clang-tidy --quiet --warnings-as-errors='*' -p "$scratch" \
    --extra-arg=-Wno-unknown-warning-option
echo "clang-tidy found nothing."
