#!/usr/bin/env bash
# The real window with the bot playing, under its own Xvfb: screenshots of the screen every few
# seconds of play into DIR (default window-shots/). Needs Xvfb and ImageMagick's `import`, and
# the build in build/. Usage: tools/window-shots.sh [R L [DIR [SHOTS [EVERY]]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
restaurant=${1:-1} level=${2:-3} out=${3:-window-shots} shots=${4:-4} every=${5:-6}
mkdir -p "$out"
Xvfb :96 -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
saves=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$saves"' EXIT
export DISPLAY=:96 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
sleep 1
"$root/build/brasova" --autoplay "$restaurant" "$level" --save-dir "$saves" &
game=$!
for i in $(seq 1 "$shots"); do
  sleep "$every"
  kill -0 $game 2>/dev/null || break
  import -window root "$out/restaurant${restaurant}-level${level}-$i.png"
  echo "$out/restaurant${restaurant}-level${level}-$i.png"
done
wait $game || true
