#!/usr/bin/env bash
# A soak run whose worker is killed must not pass: the battles that worker left are faults, the run
# reports every battle, and it exits with 1.
set -u
soak=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$soak" --battles 6 --seed 11 --jobs 2 >"$out/summary" 2>"$out/faults" &
parent=$!
workers=""
for _ in $(seq 300); do
  workers=$(cat "/proc/$parent/task/$parent/children" 2>/dev/null)
  [[ -n "$workers" ]] && break
  sleep 0.1
done
if [[ -z "$workers" ]]; then
  echo "no worker started" >&2
  exit 1
fi
kill -9 "${workers%% *}"
wait "$parent"
code=$?
cat "$out/summary" "$out/faults"
if [[ $code -ne 1 ]]; then
  echo "a run with a killed worker exited with $code" >&2
  exit 1
fi
grep -q '"battles":6' "$out/summary" || { echo "not every battle was reported" >&2; exit 1; }
grep -q 'its worker was killed by signal 9' "$out/faults" || { echo "the killed worker was not named" >&2; exit 1; }
