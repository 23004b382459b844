#!/bin/sh
# Takes the pictures of the rules pages from the built game, in each language, on a private X
# server and with private settings: at scale 1 the pictures themselves, at scale 2 their finer
# copies (name@2x.png) for screens at a desktop scale above 1, cut to twice the plain size.
# Usage: make-screenshots.sh <build folder> [scale ...]   (scales 1 and 2 when none is given)
set -eu
build=$(cd "$1" && pwd)
shift
scales=${*:-1 2}
help=$(cd "$(dirname "$0")/.." && pwd)
cmake --build "$build" --target tessary help_screenshot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shoot() { # scale, tongue, game picture, toolbar picture
  mkdir -p "$work/$2/Bluvane/Tessary"
  printf '[common]\ntongue=%s\nsound=0\nmusic=0\n' "$2" > "$work/$2/Bluvane/Tessary/V3.ini"
  XDG_CONFIG_HOME="$work/$2" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$1" \
    xvfb-run -a -s "-screen 0 $((1024 * $1))x$((768 * $1))x24 -br" sh -c \
    "'$build/tessary' & game=\$!; sleep 4;
     QT_SCALE_FACTOR=1 '$build/help_screenshot' '$3' '$4' '$1'; kill \$game"
}
# The finer copy of a plain picture: exactly twice its size, so the page lays both out alike.
fit_twice() { # plain picture, finer picture
  size=$(identify -format '%[fx:2*w]x%[fx:2*h]' "$1")
  convert "$2" -crop "$size+0+0" +repage "$2"
}
for scale in $scales; do
  case $scale in
    1)
      shoot 1 1 "$help/de/spiel.png" "$help/de/knoepfe.png"
      shoot 1 0 "$help/en/game.png" "$help/en/buttons.png"
      ;;
    2)
      shoot 2 1 "$help/de/spiel@2x.png" "$help/de/knoepfe@2x.png"
      shoot 2 0 "$help/en/game@2x.png" "$help/en/buttons@2x.png"
      for picture in de/spiel de/knoepfe en/game en/buttons; do
        fit_twice "$help/$picture.png" "$help/$picture@2x.png"
      done
      ;;
    *)
      echo "scale $scale: only 1 and 2 are made" >&2
      exit 2
      ;;
  esac
done
