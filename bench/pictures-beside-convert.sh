#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times drawing every picture of the compiled-in site (its labels, widths "auto",
# the style below) beside ImageMagick's convert drawing one of them, in interleaved
# hyperfine rounds (bench/interleaved.sh). Needs hyperfine and imagemagick, which
# the tests do not.
#   bench/pictures-beside-convert.sh TELVO_MENU [ROUNDS]
set -euo pipefail
menu=$(realpath "$1")
rounds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
work=$(mktemp -d "${TMPDIR:-/tmp}/telvo-pictures-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# The compiled-in site with every width "auto" and a style in the placeholders' colours.
# Only the items' widths: the navigation block's banners keep theirs.
"$menu" project | awk '/^\[/ { table = $1 }
  /^width = [0-9]+$/ && (table == "[[item]]" || table == "[[item.sub-item]]") { $0 = "width = \"auto\"" }
  { print }' >site.toml
cat >>site.toml <<TOML

[style]
font = "$font"
font-size = 10
padding-left = 3
[style.main]
closed = { text = "#FFFFFF", background = "#336699" }
over = { text = "#333333", background = "#FFE066" }
open = { text = "#FFFFFF", background = "#FF9933" }
[style.sub]
closed = { text = "#FFFFFF", background = "#336699" }
over = { text = "#333333", background = "#FFE066" }
open = { text = "#FFFFFF", background = "#FF9933" }
TOML
"$menu" pictures --project site.toml --out out 2>/dev/null
count=$(find out -name '*.gif' | wc -l)
# One of them for convert: main item 1's closed picture, at the size the list gives it.
read -r _ width height < <("$menu" pictures --project site.toml | head -1)
label=$(sed -n 's/^label = "\(.*\)"$/\1/p' site.toml | head -1)
echo "drawing $count pictures beside one of ${width}x${height} ('$label')"

"$here/interleaved.sh" -r "$rounds" -n 20 -p 'rm -rf out one.gif' \
  "convert -size ${width}x${height} 'xc:#336699' -font $font -pointsize 10 -fill '#FFFFFF' -annotate +3+9 '$label' one.gif" \
  "$menu pictures --project site.toml --out out 2>/dev/null"
