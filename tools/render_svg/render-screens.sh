#!/usr/bin/env bash
# Renders the pictures of lesson screens in docs/screens from scripted runs of the built programs.
# Usage: render-screens.sh RENDER_SVG OUT_DIR   (RENDER_SVG: the built render_svg program)
set -euo pipefail
render=${1:?usage: render-screens.sh RENDER_SVG OUT_DIR}
out=${2:?usage: render-screens.sh RENDER_SVG OUT_DIR}
mkdir -p "$out"

# picture | program | options: the keys as the first steps of the program's walk of Lesson One,
# the picture being the screen just after the last of them
screens=(
  "tutor-monitor-question|tutor|"
  "lsn1x-title|LSN1X|--color"
  "lsn1x-startup-box|LSN1X|--color --walk 7"
  "lsn1x-startup-box-typed|LSN1X|--color --walk 21"
  "lsn1b-main-menu|LSN1B|--color --walk 10"
  "lsn1b-main-menu-selector|LSN1B|--color --walk 11"
  "lsn1b-main-menu-tour-edit|LSN1B|--color --walk 12"
  "lsn1b-main-menu-tour-create|LSN1B|--color --walk 14"
  "lsn1b-main-menu-complete|LSN1B|--color --walk 23"
  "logo-title-card|logo|--color"
  "menu-tutorial-directory|menu|--color"
)

for screen in "${screens[@]}"; do
  IFS='|' read -r name program options <<<"$screen"
  # shellcheck disable=SC2086  # the options are words
  "$render" "$program" $options --output "$out/$name.svg"
done
