#!/bin/sh
# Remakes docs/child/ from docs/screenshots-child.script at three window sizes, with a fresh data
# folder each. From the repository root: docs/screenshots-child.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
for size in 720x1280 1280x720 2400x1080 1080x2400; do
  script=$(mktemp) data=$(mktemp -d)
  sed "s/SIZE/$size/g" docs/screenshots-child.script >"$script"
  "$app" --headless --data "$data" --width "${size%x*}" --height "${size#*x}" --script "$script" \
    --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
