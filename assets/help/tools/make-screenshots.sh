#!/bin/sh
# Takes the pictures of the rules pages from the built game, in each language, on a private X
# server and with private settings. Usage: make-screenshots.sh <build folder>
set -eu
build=$(cd "$1" && pwd)
help=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target tessary help_screenshot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() { # tongue, game picture, toolbar picture
  mkdir -p "$work/$1/Bluvane/Tessary"
  printf '[common]\ntongue=%s\nsound=0\nmusic=0\n' "$1" > "$work/$1/Bluvane/Tessary/V3.ini"
  XDG_CONFIG_HOME="$work/$1" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -br" sh -c \
    "'$build/tessary' & game=\$!; sleep 4; '$build/help_screenshot' '$2' '$3'; kill \$game"
}
shoot 1 "$help/de/spiel.png" "$help/de/knoepfe.png"
shoot 0 "$help/en/game.png" "$help/en/buttons.png"
