#!/bin/sh
# Remakes docs/drawboard/ from docs/screenshots-drawboard.script at three window sizes. The board
# turns a portrait window to landscape, so the script's points, laid out for 1280 x 720, are
# scaled by the short side over 720; a negative x is counted from the right edge of the turned
# window, where the canvas ends. From the repository root:
#   docs/screenshots-drawboard.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
mkdir -p docs/drawboard
for size in 720x1280 1280x720 2400x1080; do
  w=${size%x*} h=${size#*x}
  short=$((w < h ? w : h))
  script=$(mktemp) data=$(mktemp -d)
  sed "s/SIZE/$size/g" docs/screenshots-drawboard.script |
    awk -v s="$short" -v w="$((w > h ? w : h))" '$1 ~ /^(move|press|release)$/ {
        x = $2 < 0 ? w + $2 * s / 720 : $2 * s / 720
        printf "%s %d %d\n", $1, x + 0.5, $3 * s / 720 + 0.5; next } { print }' >"$script"
  "$app" --headless --data "$data" --width "$w" --height "$h" --script "$script" \
    --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
