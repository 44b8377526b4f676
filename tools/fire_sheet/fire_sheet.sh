#!/usr/bin/env bash
# Draws every roster tank at its last evolution level in mid-fire of its gun and of its special skill,
# one labelled cell each, into one sheet (docs/images/roster_fire.png by default).
#
#   tools/fire_sheet/fire_sheet.sh [OUT.png]
#
# Needs a built build/release/treadline-drive and ImageMagick's montage. Each battle is seeded, so
# the sheet comes out the same every time; FRAME says which of three moments after the press is the
# one that shows the weapon best (0 at 0.2 s, 1 at 0.45 s, 2 at 0.8 s).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-$root/docs/images/roster_fire.png}"
drive="$root/build/release/treadline-drive"
work="$(mktemp -d)"
[[ -n "${FIRE_SHEET_KEEP:-}" ]] && echo "frames in $work" || trap 'rm -rf "$work"' EXIT

# number name last-evolution gun-frame special-frame (- for no special skill)
tanks=(
  "1 Pebble 3 2 -" "2 Bramble 3 1 -" "3 Thistle 4 1 2" "4 Warden 4 1 1" "5 Cinder 4 1 1" "6 Lynx 5 1 1"
  "7 Tempest 5 1 1" "8 Mule 3 1 -" "9 Hornet 4 1 1" "10 Rampart 6 1 1" "11 Magpie 3 2 -" "12 Badger 4 1 1"
  "13 Ironclad 4 1 1" "14 Quill 4 1 1" "15 Vanguard 5 1 2" "16 Monolith 6 2 1" "17 Gale 3 1 -"
)

shoot() {  # number evolution control prefix
  local number=$1 evolution=$2 control=$3 prefix=$4
  {
    printf 'home\nset int tutorial_control 1\ntank %s 15 %s\nbattle adventure 7\nwait 3.5\n' "$number" "$evolution"
    # Flame, lightning and the special skills want a foe in their reach: the bot fights its way
    # there first, keeping the distance each weapon needs.
    if [[ $control == buttonSpecialSkill ]]; then printf 'autoplay on\nwait 12\n'; else printf 'autoplay on\nwait 6\n'; fi
    printf 'press %s\nwait 0.2\nshot %s_0.png\nwait 0.25\nshot %s_1.png\nwait 0.35\nshot %s_2.png\nrelease %s\n' \
      "$control" "$prefix" "$prefix" "$prefix" "$control"
  } | SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$drive" --seed 5 --size 1280x720 >/dev/null
}

cells=()
for entry in "${tanks[@]}"; do
  read -r number name evolution gunFrame specialFrame <<<"$entry"
  shoot "$number" "$evolution" buttonShoot "$work/t${number}_gun" &
  if [[ $specialFrame != - ]]; then shoot "$number" "$evolution" buttonSpecialSkill "$work/t${number}_special" & fi
  wait
  # The tank and what it fires: the left part of the battle view, above the controls.
  convert "$work/t${number}_gun_${gunFrame}.png" -crop 1000x430+0+170 +repage "$work/cell_${number}_a.png"
  cells+=(-label "$name, gun" "$work/cell_${number}_a.png")
  if [[ $specialFrame != - ]]; then
    convert "$work/t${number}_special_${specialFrame}.png" -crop 1000x430+0+170 +repage "$work/cell_${number}_b.png"
    cells+=(-label "$name, special skill" "$work/cell_${number}_b.png")
  fi
done
montage "${cells[@]}" -tile 4x -geometry 480x206+6+6 -pointsize 18 -background '#1B1533' -fill white "$work/sheet.png"
# A page wide and a palette of 256 colours keep the picture small in the repository.
convert "$work/sheet.png" -resize 1280x -colors 256 "PNG8:$out"
echo "$out"
