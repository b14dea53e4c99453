#!/bin/sh
# Remakes docs/corner/: the parent's corner over the known progress file of the tests, opened by
# holding its button on the main screen, in Arabic and in English, at three window sizes.
# From the repository root: docs/screenshots-corner.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
# The window pixels of a canvas unit: the canvas matches 1280 x 720 by the geometric mean of the
# window's width and height over it (sqrt(2400/1280 * 1080/720) at 2400 x 1080).
for case in 720x1280:1 1280x720:1 2400x1080:1.6771; do
  size=${case%:*} scale=${case#*:}
  script=$(mktemp) data=$(mktemp -d)
  cp tests/e2e/scripts/known_progress.json "$data/progress.json"
  # The centre of the corner's button, 456 + 48 and 32 + 48 units from the top left.
  at=$(awk -v s="$scale" 'BEGIN { printf "%d %d", 504 * s, 80 * s }')
  cat >"$script" <<SCRIPT
set NetChcker.ProbeAddress "http://127.0.0.1:1/"
frames 3
press $at
seconds 3.2
release $at
frames 3
screenshot docs/corner/arabic-$size.png
click CornerLanguageBTN
frames 3
screenshot docs/corner/english-$size.png
SCRIPT
  "$app" --headless --data "$data" --width "${size%x*}" --height "${size#*x}" --script "$script" \
    --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
