#!/bin/sh
# Remakes docs/gate/: the parent's gate held half way (a second and a half of three) on the close
# button and on the reset of the stars, at three window sizes, each with a fresh data folder.
# From the repository root: docs/screenshots-gate.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
# The window pixels of a canvas unit: a dp is the window's short side over 360, a unit half a dp.
for case in 720x1280:1 1280x720:1 2400x1080:1.5; do
  size=${case%:*} scale=${case#*:}
  script=$(mktemp) data=$(mktemp -d)
  # The centres of the close button (24 + 48, 32 + 48 units from the top left) and of the reset
  # in the title bar (24 + 120 + 48, 140 + 55).
  at() { awk -v s="$scale" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * s, y * s }'; }
  cat >"$script" <<SCRIPT
set NetChcker.ProbeAddress "http://127.0.0.1:1/"
frames 3
press $(at 72 80)
frames 90
screenshot docs/gate/close-$size.png
release $(at 72 80)
frames 2
press $(at 192 195)
frames 90
screenshot docs/gate/reset-$size.png
release $(at 192 195)
frames 2
SCRIPT
  "$app" --headless --data "$data" --width "${size%x*}" --height "${size#*x}" --script "$script" \
    --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
