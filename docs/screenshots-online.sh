#!/bin/sh
# Remakes docs/main-video-online.png: the first lesson's video streamed in the online video mode
# from a content folder served on 127.0.0.1 by scripts/serve-content, as the README's steps do it.
# From the repository root: docs/screenshots-online.sh [path/to/huroof]
set -e
app=${1:-build/release/huroof}
port=18080
work=$(mktemp -d)
links="$work/content/AssetBundle/you_tube_links/org.huroof.letters"
mkdir -p "$work/content/videos" "$links" "$work/data"
cp assets/AppData/videos/u1l1w1.mp4 "$work/content/videos/"
printf 'http://127.0.0.1:%s/videos/u1l1w1.mp4' "$port" >"$links/u1l1.txt"
cat >"$work/script" <<SCRIPT
frames 3
click LessonButton1
wait-trace "Links file u1l1: the network check answered"
wait-trace "Total vedios = 1"
seconds 2
screenshot docs/main-video-online.png
SCRIPT
scripts/serve-content "$work/content" "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
# nginx needs a moment to listen.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  python3 -c "import urllib.request as u; u.urlopen('http://127.0.0.1:$port/generate_204')" 2>/dev/null && break
  sleep 0.2
done
"$app" --headless --data "$work/data" --online-videos \
  --content-server "http://127.0.0.1:$port/AssetBundle/you_tube_links/" \
  --probe "http://127.0.0.1:$port/generate_204" --script "$work/script" --trace "$work/trace.log"
