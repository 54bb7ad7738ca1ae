#!/usr/bin/env bash
# Fails, naming every offending file and line, when a layer includes a header it must not
# see. Dependencies point down only (app -> game -> platform -> engine, app -> backend ->
# engine), and only backend includes SDL, SDL_ttf, SDL_mixer, SDL_image, librsvg or cairo.
# src/ and tests/, whose folders mirror src/, follow the same rules.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A forbidden=(
  [engine]="platform game backend app"
  [platform]="game backend app"
  [game]="backend app"
  [backend]="platform game app"
)
third_party='SDL2?/|SDL(_[a-z]+)?\.h|librsvg|rsvg|cairo'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'

offences=0
report() {  # $1 the rule broken; grep -n lines on stdin
  local line
  while IFS= read -r line; do
    echo "$line  <- $1"
    offences=$((offences + 1))
  done
}

for root in src tests; do
  for layer in "${!forbidden[@]}"; do
    [[ -d $root/$layer ]] || continue
    lower=${forbidden[$layer]// /|}
    report "$layer may include no header of: ${forbidden[$layer]}" < <(
      grep -rnE "$include(\\.\\./)*($lower)/" "$root/$layer" || true)
  done
  report "only backend includes SDL, librsvg or cairo" < <(
    find "$root" -path "$root/backend" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) \
      -print0 | xargs -0 -r grep -HnE "$include($third_party)" || true)
done

if ((offences)); then
  echo "check-layering: $offences include(s) break the layering (ARCHITECTURE.md)" >&2
  exit 1
fi
echo "check-layering: every layer includes only what it may"
