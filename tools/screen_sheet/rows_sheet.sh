#!/usr/bin/env bash
# Packs pictures drawn by screen_sheet.sh into one sheet: a row for each screen, holding it in the
# three languages at 4:3, 16:9 and 21:9, every picture at one height and labelled.
#
#   tools/screen_sheet/rows_sheet.sh DIR OUT.png SCREEN...
#
# Needs ImageMagick. A screen missing in DIR fails the run, so a sheet never leaves one out quietly.
set -euo pipefail

dir="${1:?usage: rows_sheet.sh DIR OUT.png SCREEN...}"
out="${2:?usage: rows_sheet.sh DIR OUT.png SCREEN...}"
shift 2
(($# > 0)) || { echo "rows_sheet: name at least one screen" >&2; exit 2; }
readonly languages=(default es vi)
readonly shapes=(4x3 16x9 21x9)
readonly height=216
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rows=()
for screen in "$@"; do
  cells=()
  for language in "${languages[@]}"; do
    for shape in "${shapes[@]}"; do
      picture="$dir/${screen}_${language}_${shape}.png"
      [[ -f "$picture" ]] || { echo "rows_sheet: no $picture" >&2; exit 1; }
      cell="$work/${screen}_${language}_${shape}.png"
      convert "$picture" -resize "x$height" -background '#30364A' -fill white -font DejaVu-Sans -pointsize 15 \
        label:"$screen  $language  ${shape/x/:}" -gravity center -append -bordercolor '#30364A' -border 5 "$cell"
      cells+=("$cell")
    done
  done
  convert "${cells[@]}" +append "$work/row_$screen.png"
  rows+=("$work/row_$screen.png")
done
convert "${rows[@]}" -background "#30364A" -gravity west -append +repage -depth 8 -colors 255 -define png:compression-level=9 "PNG8:$out"
