#!/bin/sh
# Remakes docs/review/ from docs/screenshots-review.script at three window sizes, with a fresh data
# folder each. From the repository root: docs/screenshots-review.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
for size in 720x1280 1280x720 2400x1080; do
  script=$(mktemp) data=$(mktemp -d)
  sed "s/SIZE/$size/g" docs/screenshots-review.script >"$script"
  "$app" --headless --today 2027-01-04 --data "$data" --width "${size%x*}" --height "${size#*x}" --script "$script" \
    --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
