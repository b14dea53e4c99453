#!/bin/sh
# Remakes docs/child/banner-*.png from docs/screenshots-banner.script at four window sizes, as on
# a phone (where ads have their unit identifiers), with a fresh data folder each. From the
# repository root: docs/screenshots-banner.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
for size in 720x1280 1280x720 2400x1080 1080x2400; do
  script=$(mktemp) data=$(mktemp -d)
  sed "s/SIZE/$size/g" docs/screenshots-banner.script >"$script"
  "$app" --headless --platform android --data "$data" --width "${size%x*}" \
    --height "${size#*x}" --script "$script" --trace "$data/trace.log"
  rm -rf "$script" "$data"
done
