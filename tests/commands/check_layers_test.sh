#!/usr/bin/env bash
# The check of the folder order, on small source trees of its own. Usage: check_layers_test.sh CMAKE SOURCE_DIR
set -uo pipefail

cmake="$1"
check="$2/tools/check_layers.cmake"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

# run TREE: the check's exit status, and its messages in $scratch/out.
run() {
  "$cmake" -DSOURCE_DIR="$1" -P "$check" >"$scratch/out" 2>&1
}

expect_run() {  # expect_run WHAT STATUS TREE [TEXT]: the status, and TEXT among the messages
  local what="$1" status="$2" tree="$3" text="${4:-}"
  run "$tree"
  local got=$?
  if { [[ "$status" == 0 ]] && [[ $got != 0 ]]; } || { [[ "$status" != 0 ]] && [[ $got == 0 ]]; }; then
    printf 'FAILED: %s: exit %s\n' "$what" "$got"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [[ -n "$text" ]] && ! grep -qF -- "$text" "$scratch/out"; then
    printf 'FAILED: %s: no "%s" in\n' "$what" "$text"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

# tree NAME FILE=INCLUDE...: a source tree whose files include what is given (an empty include: none).
tree() {
  local root="$scratch/$1/src"
  shift
  for pair in "$@"; do
    local file="${pair%%=*}" include="${pair#*=}"
    mkdir -p "$(dirname "$root/$file")"
    touch "$root/$file"
    [[ -n "$include" ]] && printf '#include "%s"\n' "$include" >>"$root/$file"
  done
  printf '%s' "$root"
}

down=$(tree down engine/core/a.h= data/b.h=engine/core/a.h core/c.cpp=data/b.h screens/d/e.cpp=core/c.h \
  core/c.h= screens/d/f.h=e.h)
expect_run "includes that point down pass" 0 "$down" "no cycle"

up=$(tree up data/b.h= core/c.h=data/b.h data/x/y.cpp=core/c.h)
expect_run "an include of a higher folder fails, naming both files" 1 "$up" \
  "src/data/x/y.cpp includes src/core/c.h"
up_relative=$(tree up_relative core/c.h= data/y.cpp=../core/c.h)
expect_run "a relative include counts as well" 1 "$up_relative" "data/y.cpp includes"
engine=$(tree engine engine/a.cpp=framework/b.h framework/b.h=)
expect_run "the engine includes no game folder" 1 "$engine" "engine/a.cpp includes"

cycle=$(tree cycle data/a.h=core/b.h core/b.h=data/a.h)
expect_run "a cycle is named" 1 "$cycle" "these folders include one another in a cycle"

if ((failures > 0)); then
  echo "$failures check(s) of the folder order failed"
  exit 1
fi
echo "the folder order check: all cases hold"
