#!/usr/bin/env bash
# Draws the interface kit (templates/UI/Kit) into docs/art/interface.png by default, through the
# contact sheet tool: every piece on one board (templates/Docs/InterfaceKit), named under it, and a
# popup made of the pieces (templates/Docs/InterfaceKitPopup).
#
#   tools/screen_sheet/kit_sheet.sh [OUT.png]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:-$root/docs/art/interface.png}"
"$root/build/release/tools/contact_sheet/contact_sheet" --out "$out" --cell 1280x760 --columns 2 --seconds=0.5 \
  -- Docs/InterfaceKit Docs/InterfaceKitPopup
