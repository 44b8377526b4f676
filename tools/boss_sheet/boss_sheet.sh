#!/usr/bin/env bash
# Plays each of the 25 bosses in its own adventure level (boss N at level 4N) and draws it in battle:
# at its entrance, while the camera visits it, and at two moments of the fight. The cells are labelled
# with the boss's number and name and montaged into one sheet (docs/art/bosses_battle.png by default).
#
#   tools/boss_sheet/boss_sheet.sh [OUT.png]
#   BOSS_SHEET_BURST=DIR BOSS_SHEET_ONLY="3 7" tools/boss_sheet/boss_sheet.sh
#
# Needs a built build/release/treadline-drive, jq and ImageMagick. The bot clears the waves before the
# boss with a strong tank; once the boss has rolled in, it stops firing and drives up to it, so that
# both are in the picture and the boss goes through its attacks without dying first. Where the bot
# does not get through the waves in good time, the next of a few seeded tries plays the level again,
# so the sheet comes out the same every time.
#
# The moments of the fight are seconds after the bot has stopped by the boss. To choose them,
# BOSS_SHEET_BURST=DIR draws a frame every quarter second of each fight into DIR/boss_N/, with the
# units' places in DIR/boss_N/units.txt and a numbered overview in DIR/boss_N.png, and writes no
# sheet. BOSS_SHEET_ONLY limits a run to some bosses.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-$root/docs/art/bosses_battle.png}"
drive="$root/build/release/treadline-drive"
burst="${BOSS_SHEET_BURST:-}"
only="${BOSS_SHEET_ONLY:-}"
work="$(mktemp -d)"
[[ -n "${BOSS_SHEET_KEEP:-}" ]] && echo "frames in $work" || trap 'rm -rf "$work"' EXIT

# Tank (number, level, evolution) and seed of each try, in order.
readonly tries=("12 60 4|3" "12 60 4|5" "10 100 6|5" "10 100 6|3" "12 60 4|7")
readonly arrivalLimit=300   # seconds to wait for the boss in one try, looking every half second
readonly entranceMoment=3   # seconds after the boss shows: the camera is on it
readonly introEnd=8         # seconds after the boss shows: the camera is back on the player
readonly approachGap=8      # world units from the player to the boss where the bot stops driving
readonly approachLimit=15   # seconds of driving at most
readonly burstStep=0.25     # seconds between two frames of a burst
readonly burstFrames=96     # 24 seconds of fight
readonly parallel=3

# number | name | two moments of the fight, in seconds after the bot has stopped by the boss, each where
# an attack winds up or leaves (chosen from a burst)
bosses=(
  "1|Rustjaw|9.75 13.5"
  "2|Scorchback|13.5 20.5"
  "3|Grindmaw|1.5 9.75"
  "4|Shellbreaker|9 14.5"
  "5|Stingtail|2.25 12.5"
  "6|Twinhead|8.25 19.75"
  "7|Boltmaul|4 20.75"
  "8|Cragcrusher|2 12"
  "9|Dreadtread|7.5 12"
  "10|Hammerhorn|3.25 11"
  "11|Slagwyrm|3.25 12.25"
  "12|Gearfang|2 7"
  "13|Pyreclaw|4.5 16.75"
  "14|Icegrinder|7.5 22.25"
  "15|Quakestomper|4 11"
  "16|Voltspine|5.5 16.75"
  "17|Ironwail|4.5 15"
  "18|Gloomtrack|7 14"
  "19|Spikeroller|13.25 20.25"
  "20|Magmahulk|2.75 17.5"
  "21|Thunderplate|5 15.5"
  "22|Razorwheel|3 19"
  "23|Smogtitan|3.75 5.75"
  "24|Doomdrill|7 18.5"
  "25|Warlord Torvek|1 12"
)

# The driver runs as a co-process, so that each moment can be counted from the boss's arrival.
send() {  # command; the answer is left in $line
  printf '%s\n' "$1" >&"${DRIVE[1]}"
  IFS= read -r line <&"${DRIVE[0]}"
  [[ $(jq -r .ok <<<"$line") == true ]] || { echo "$1: $line" >&2; return 1; }
}

# True when the last `state` shows a boss.
bossShows() {
  [[ $(jq '[.units[] | select(.class | test("Boss"))] | length' <<<"$line") != 0 ]]
}

stopDriver() {
  eval "exec ${DRIVE[1]}>&-"
  wait "$DRIVE_PID" 2>/dev/null || true
}

# Starts boss NUMBER's level with the given try and plays until the boss shows. Fails, with the
# driver stopped, if the battle ends or runs out of time first.
reach() {  # number tank seed
  local number=$1 tank=$2 seed=$3 polls=0
  coproc DRIVE { SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$drive" --seed "$seed" --size 1280x720 2>/dev/null; }
  send home
  send "set int tutorial_control 1"
  send "tank $tank"
  send "battle adventure $((4 * number))"
  send "autoplay on"
  while send state && ! bossShows; do
    if [[ $(jq -r .gameState.state <<<"$line") != PLAYING ]] || ((polls++ >= arrivalLimit * 2)); then
      stopDriver
      return 1
    fi
    send "wait 0.5"
  done
}

play() {  # number "moments" folder
  local number=$1 moments=$2 dir=$3 try reached=false
  mkdir -p "$dir"
  for try in "${tries[@]}"; do
    if reach "$number" "${try%|*}" "${try#*|}"; then
      reached=true
      break
    fi
  done
  $reached || { echo "boss $number: no try reached it" >&2; return 1; }
  send "wait $entranceMoment"
  send "shot $dir/entrance.png"
  send "wait $((introEnd - entranceMoment))"
  send "autoplay off"
  send "key down right"
  local ticks
  for ((ticks = 0; ticks < approachLimit * 4; ++ticks)); do
    send state
    [[ $(jq "[.units[] | select(.side == \"player\") | .x] as \$p | [.units[] | select(.class | test(\"Boss\")) | .x] as \$b
      | (\$b | length) > 0 and (\$p | length) > 0 and \$b[0] - \$p[0] > $approachGap" <<<"$line") == true ]] || break
    send "wait 0.25"
  done
  send "key up right"
  if [[ -n $burst ]]; then
    local i
    for ((i = 0; i < burstFrames; ++i)); do
      send "shot $dir/$(printf %03d "$i").png"
      send state
      jq -c --arg i "$i" '[$i, .gameState.state, [.units[] | select(.class != "SingleEnemy") | [.class, (.x * 10 | round / 10), .hp]]]' \
        <<<"$line" >>"$dir/units.txt"
      send "wait $burstStep"
    done
  else
    local elapsed=0 moment k=1
    for moment in $moments; do
      send "wait $(jq -n "$moment - $elapsed")"
      elapsed=$moment
      send "shot $dir/moment_$k.png"
      k=$((k + 1))
    done
  fi
  stopDriver
}

chosen() {  # number
  [[ -z $only ]] || [[ " $only " == *" $1 "* ]]
}

running=0
for entry in "${bosses[@]}"; do
  IFS='|' read -r number name moments <<<"$entry"
  chosen "$number" || continue
  (play "$number" "$moments" "$work/boss_$number") &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

if [[ -n $burst ]]; then
  mkdir -p "$burst"
  for entry in "${bosses[@]}"; do
    IFS='|' read -r number name moments <<<"$entry"
    chosen "$number" || continue
    [[ -f "$work/boss_$number/entrance.png" ]] || continue
    rm -rf "${burst:?}/boss_$number" && cp -r "$work/boss_$number" "$burst/"
    # Frame i is i quarter seconds after the bot stopped by the boss.
    montage -label '%t' "$burst/boss_$number"/*.png -tile 8x -geometry 320x180+2+2 -pointsize 14 \
      -background '#1B1533' -fill white "$burst/boss_$number.png"
    echo "$burst/boss_$number.png"
  done
  exit 0
fi

cells=()
for entry in "${bosses[@]}"; do
  IFS='|' read -r number name moments <<<"$entry"
  chosen "$number" || continue
  for shot in entrance moment_1 moment_2; do
    file="$work/boss_$number/$shot.png"
    if [[ -f $file ]]; then
      cells+=(-label "$number $name, $([[ $shot == entrance ]] && echo entrance || echo fight)" "$file")
    else
      echo "boss $number: no picture for $shot" >&2
    fi
  done
done
montage "${cells[@]}" -tile 3x -geometry 640x360+4+4 -pointsize 20 -background '#1B1533' -fill white "$work/sheet.png"
# A page wide and a palette of 256 colours keep the picture small in the repository.
convert "$work/sheet.png" -resize 1280x -colors 256 "PNG8:$out"
echo "$out"
