# Sourced by ./test --whole: each test program runs all its cases in one process, once in order and
# once shuffled for each seed given. The per-case run gives every case a fresh process; these runs catch a case that
# leaves state behind for the next, or that passes only after another one.
#
# TREADLINE_JOBS (or the processor count) sets how many runs go at once.

# The test programs, in the order their runs start: the longest first.
TREADLINE_WHOLE_PROGRAMS=(drive_tests game_tests engine_tests app_tests)

# A new shuffle seed: different from run to run, and small enough to type back.
treadline_new_seed() { printf '%s\n' "$(((RANDOM << 15 | RANDOM) % 100000 + 1))"; }

# treadline_whole_runs TEST_FOLDER SEED...: runs every program once in order and once shuffled with
# each seed, at most treadline_jobs at a time,
# and reports each run with its time. Returns non-zero when a run failed, after printing its log's
# failures and how to run it again.
treadline_whole_runs() {
  local folder="$1"
  shift
  local seeds=("$@")
  local logs
  logs="$(mktemp -d)"
  local runs=() program
  for program in "${TREADLINE_WHOLE_PROGRAMS[@]}"; do
    if [[ ! -x "$folder/$program" ]]; then
      treadline_say "$folder/$program is not built."
      return 1
    fi
    runs+=("$program in-order")
    local seed
    for seed in "${seeds[@]}"; do runs+=("$program $seed"); done
  done
  treadline_say "Running each test program whole, in order and shuffled with seed(s) ${seeds[*]}" \
    "(again with: ./test --whole$(printf ' --seed %s' "${seeds[@]}")) ..."

  local jobs running=0 run name how
  jobs="$(treadline_jobs)"
  for run in "${runs[@]}"; do
    read -r name how <<<"$run"
    if ((running >= jobs)); then
      wait -n || true
      running=$((running - 1))
    fi
    (
      args=()
      if [[ "$how" != in-order ]]; then args=(--gtest_shuffle "--gtest_random_seed=$how"); fi
      start=$SECONDS
      rc=0
      "$folder/$name" --gtest_brief=1 "${args[@]}" >"$logs/$name.$how.log" 2>&1 || rc=$?
      echo "$rc $((SECONDS - start))" >"$logs/$name.$how.result"
    ) &
    running=$((running + 1))
  done
  wait

  local failed=0 rc seconds
  for run in "${runs[@]}"; do
    read -r name how <<<"$run"
    read -r rc seconds <"$logs/$name.$how.result"
    local what="$how"
    if [[ "$how" != in-order ]]; then what="shuffled with seed $how"; fi
    if ((rc == 0)); then
      treadline_say "  passed  $name $what (${seconds} s)"
      continue
    fi
    failed=1
    treadline_say "  FAILED  $name $what (${seconds} s); its failures:"
    grep -E '^\[  FAILED  \]|^error logged in|Failure$' "$logs/$name.$how.log" | sort -u | head -40 >&2
    local again="$folder/$name"
    if [[ "$how" != in-order ]]; then again+=" --gtest_shuffle --gtest_random_seed=$how"; fi
    treadline_say "  run it again with: $again"
  done
  rm -rf "$logs"
  return "$failed"
}
