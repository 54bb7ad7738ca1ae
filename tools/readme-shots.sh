#!/bin/sh
# Renders the screenshots the README shows into docs/screenshots/ (or DIR): the world map of
# a player six levels in, a level in play, the pre-play popup and the kitchen upgrades.
# Needs the build in build/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/build/brasova"
out=${1:-$root/docs/screenshots}
size=${SIZE:-1280x720}
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

# A player who has won the first six levels of the diner, as the bot plays them.
"$game" --headless --save-dir "$saves/player" --autoplay 1 1 --levels 6 > /dev/null

shot() {  # NAME [OPTIONS...]: from a copy of that player's store
  name=$1
  shift
  rm -rf "$saves/$name"
  cp -r "$saves/player" "$saves/$name"
  "$game" --headless --save-dir "$saves/$name" --size "$size" "$@" \
    --screenshot "$out/$name.png" > /dev/null
  echo "$out/$name.png"
}

# The map greets a returning player with an offer: closed, as a player would.
offer=Canvas/MasterChefPack/Panel/Close
level7=Canvas/ScrollView/Content/LevelsContainer/Level7
shot map --scene Map --wait 2 --tap "$offer" --wait 1.5
shot preplay --scene Map --wait 2 --tap "$offer" --wait 1 --tap "$level7" --wait 1
shot level --start 2 8 --tap Canvas/MissionPopup/btn-play --wait 25
shot mission --start 3 12 --wait 1
