#!/usr/bin/env bash
# Compares two folders of screens drawn by screen_sheet.sh, picture by picture, and writes a
# before-and-after sheet for each language and shape (compare_LANGUAGE_SHAPE.png in AFTER): each
# screen before, after, and the pixels that differ in red.
#
#   tools/screen_sheet/compare.sh BEFORE AFTER [SIDE_BY_SIDE_DIR]
#
# With a third folder, it also writes there one picture per shape (screens_before_after_SHAPE.png):
# for each language a row of the sheet before and the sheet after, side by side.
#
# Prints each screen with the number of pixels that differ; exits with 1 when any does, or when a
# picture is missing on one side.
set -euo pipefail

before="${1:?usage: compare.sh BEFORE AFTER}"
after="${2:?usage: compare.sh BEFORE AFTER}"
status=0
for old in "$before"/*_*_*x*.png; do
  name="$(basename "$old")"
  [[ "$name" == sheet_* || "$name" == compare_* || "$name" == diff_* ]] && continue
  new="$after/$name"
  if [[ ! -f "$new" ]]; then
    echo "$name: missing after"
    status=1
    continue
  fi
  # AE: the count of pixels that differ at all.
  differ="$(compare -metric AE "$old" "$new" "$after/diff_$name" 2>&1 >/dev/null || true)"
  echo "$name: $differ"
  [[ "$differ" == 0 ]] || status=1
done

for sheet in "$after"/sheet_*.png; do
  [[ -f "$sheet" ]] || continue
  tag="$(basename "$sheet" .png)"
  tag="${tag#sheet_}"
  cells=()
  for new in "$after"/*_"$tag".png; do
    name="$(basename "$new")"
    [[ "$name" == sheet_* || "$name" == compare_* || "$name" == diff_* ]] && continue
    cells+=(-label "${name%_"$tag".png} before" "$before/$name" -label after "$new")
    [[ -f "$after/diff_$name" ]] && cells+=(-label differs "$after/diff_$name")
  done
  montage "${cells[@]}" -tile 3x -geometry 400x300+4+4 -background '#30364A' -fill white \
    "$after/compare_$tag.png"
done
side="${3:-}"
if [[ -n "$side" ]]; then
  for shape in 4x3 16x9 21x9; do
    rows=()
    for language in default es vi; do
      rows+=(-label "$language, before" "$before/sheet_${language}_${shape}.png"
        -label "$language, after" "$after/sheet_${language}_${shape}.png")
    done
    montage "${rows[@]}" -tile 2x -geometry 900x+8+8 -background '#30364A' -fill white -pointsize 24 \
      -depth 8 -colors 256 "$side/screens_before_after_$shape.png"
  done
fi
exit "$status"
