#!/usr/bin/env bash
# Renders the pictures of lesson screens in docs/screens from scripted runs of the built programs.
# Usage: render-screens.sh RENDER_SVG OUT_DIR   (RENDER_SVG: the built render_svg program)
set -euo pipefail
render=${1:?usage: render-screens.sh RENDER_SVG OUT_DIR}
out=${2:?usage: render-screens.sh RENDER_SVG OUT_DIR}
mkdir -p "$out"

# Each key at a "Press any key to continue." comes well after the timed pauses before it, which
# would otherwise swallow it.
key='{wait 30}x'
through_directory_tour="$key$key$key$key"

# picture | program | options | keys
screens=(
  "tutor-monitor-question|tutor||"
  "lsn1x-title|LSN1X|--colour|"
  "lsn1x-startup-box|LSN1X|--colour|x${key}"
  "lsn1x-startup-box-typed|LSN1X|--colour|x${key}cd\\zewp{Return}ze c c"
  "lsn1b-main-menu|LSN1B|--colour|${through_directory_tour}"
  "lsn1b-main-menu-selector|LSN1B|--colour|${through_directory_tour}${key}"
  "lsn1b-main-menu-tour-edit|LSN1B|--colour|${through_directory_tour}${key}${key}"
  "lsn1b-main-menu-tour-create|LSN1B|--colour|${through_directory_tour}${key}${key}{Right}{Right}"
  "lsn1b-main-menu-complete|LSN1B|--colour|${through_directory_tour}${key}${key}{Right}x"
  "logo-title-card|logo|--colour|"
  "menu-tutorial-directory|menu|--colour|"
)

for screen in "${screens[@]}"; do
  IFS='|' read -r name program options keys <<<"$screen"
  # shellcheck disable=SC2086  # the options are words
  "$render" "$program" $options --keys "$keys" --output "$out/$name.svg"
done
