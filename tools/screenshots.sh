#!/bin/sh
# Renders the screens worth looking at after a change to the level scenes, into DIR
# (default shots/): each restaurant's first level with its mission popup open and 14 s
# after Play, and each kitchen mid-level with food cooking, burning and in the chef's hands.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
game="$root/build/brasova"
out=${1:-shots}
mkdir -p "$out"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

shot() {  # NAME R L [SCRIPT...]
  name=$1 restaurant=$2 level=$3
  shift 3
  rm -rf "$saves/$name"
  "$game" --headless --save-dir "$saves/$name" --start "$restaurant" "$level" "$@" \
    --screenshot "$out/$name.png" > /dev/null
  echo "$out/$name.png"
}

play=Canvas/MissionPopup/btn-play
k=Canvas/Kitchen
for r in 1 2 3 4; do
  shot "restaurant${r}-mission" "$r" 1 --seconds 0.5
  shot "restaurant${r}-play" "$r" 1 --tap "$play" --seconds 14
done
shot kitchen1 1 4 --tap "$play" --tap $k/Back/BurgerStation --wait 1.5 --tap $k/Back/HotDogSausageTap \
  --wait 2 --tap $k/Back/FriedTap --wait 6 --tap $k/Back/BurgerPan1/Meat --wait 1.5 --tap $k/Front/Tomato \
  --wait 1.5 --tap $k/Front/BurgerPlates/BurgerPlate3 --wait 1.5 --tap $k/Back/ColaCup1 --wait 1.5 \
  --tap $k/Back/BurgerStation --seconds 0.6
shot kitchen2 2 4 --tap "$play" --tap $k/Back/PastaStation --wait 1.5 --tap $k/Back/SalmonMeatTap --wait 2 \
  --tap $k/Back/SoupTap --wait 5.5 --tap $k/Back/PastaPan1/Pasta --wait 1.5 --tap $k/Front/Cheese --wait 1.2 \
  --tap $k/Back/CoffeeCup1 --wait 1.2 --tap $k/Back/PastaStation --seconds 0.8
shot kitchen3 3 5 --tap "$play" --tap $k/Back/SpringRollsStation --wait 1.5 --tap $k/Back/ShrimpsTap --wait 2 \
  --tap $k/Front/ChineseSoupTap --wait 5 --tap $k/Back/SpringRollsPan1/SpringRolls --wait 1.5 \
  --tap $k/Front/Rice --wait 1.2 --tap $k/Back/TeaCup1 --wait 1.5 --tap $k/Back/ChickenWingsTap --seconds 0.8
shot kitchen4 4 6 --tap "$play" --tap $k/Back/ShakeBlender --wait 1.5 --tap $k/Back/SquareWafflesStation \
  --wait 1.5 --tap $k/Back/RoundWafflesTap --wait 7 --tap $k/Back/RectangledWafflesPan1/SquareWaffle --wait 1.5 \
  --tap $k/Front/Strawberry --wait 1 --tap $k/Front/Honey --wait 1 --tap $k/Back/ShakeGlass1/Shake --wait 1.2 \
  --tap $k/Back/SquareWafflesStation --seconds 0.6
