#!/usr/bin/env bash
# The game at the desktop's scale on X11 (openbox), set only by Xft.dpi in the X resources as the
# desktops set it: the main window, a dialog and the rules come out as many times larger as the
# scale says, drawn from the finer pictures, and the window comes back where it was left.
# QT_SCALE_FACTOR takes the desktop's place rather than adding to it.
source "$(dirname "$0")/lib.sh"
help_pictures="$(cd "$(dirname "$0")/../../assets/help" && pwd)"
pictures="$(cd "$(dirname "$0")/../../assets/pictures" && pwd)"

SCREEN_SIZE=2560x1600
start_x
start_wm openbox
corner() { xdotool mousemove 2550 1590; }
corner

set_dpi() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1"$'\n'; }

# Game pixels to the screen's pixels at $ratio, rounded.
device() { awk -v n="$1" -v r="$ratio" 'BEGIN { printf "%d", n * r + 0.5 }'; }

# A size within one screen pixel each way of the expected: at a scale of 1.5 the window system
# can only size a window in steps of two pixels.
check_size() {  # what expected-WxH actual-WxH
  local ew eh aw ah
  IFS=x read -r ew eh <<<"$2"
  IFS=x read -r aw ah <<<"$3"
  if ((aw >= ew - 1 && aw <= ew + 1 && ah >= eh - 1 && ah <= eh + 1)); then
    echo "ok: $1 = $3 (designed size at this scale: $2)"
  else
    fail "$1: expected $2, got $3"
  fi
}

# Clicks at a point of a window's client area given in game pixels.
click_at() {  # window x y
  local x y
  IFS=, read -r x y _ < <(client_rect "$1")
  xdotool mousemove "$((x + $(device "$2")))" "$((y + $(device "$3")))"
  sleep 0.1
  xdotool click 1
  sleep 0.1
  corner
}

# A shown window of the program within a screen pixel of the size.
window_of_size() {  # width height
  local id w h
  for id in $(xdotool search --onlyvisible --class tessary 2>/dev/null); do
    read -r w h < <(xwininfo -id "$id" | awk '/Width:/{w=$2}/Height:/{h=$2}END{print w, h}')
    if ((w >= $1 - 1 && w <= $1 + 1 && h >= $2 - 1 && h <= $2 + 1)); then
      echo "$id"
      return 0
    fi
  done
  return 1
}

wait_scaled_dialog() {  # width height in game pixels; sets $dialog
  wait_found 20 window_of_size "$(device "$1")" "$(device "$2")"
  dialog=$found
  settle "$dialog"
}

help_window() { xdotool search --onlyvisible --name '^Tessary .+ Rules of the game$' 2>/dev/null | head -1; }

# Where a picture lies best within a part of the screen, and how much of it shows as it should.
check_located() {  # what picture left top right bottom
  local picture="$work/shot-$((shots += 1)).png" x y share
  shot "$picture"
  read -r x y share < <("$PROBE" locate "$picture" "$2" "$3" "$4" "$5" "$6")
  if awk -v s="$share" 'BEGIN{exit !(s >= 0.98)}'; then
    echo "ok: $1 ($share of its pixels, at $x,$y)"
  else
    fail "$1: at best $share of its pixels show as drawn (see $picture)"
    KEEP_DESKTOP_WORK=1
  fi
}

quit_scaled() {
  # The rules may lie over the toolbar; the main window comes to the front first.
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  click_at "$main" $((701 - 52 + 25)) 29
  wait_scaled_dialog 319 158
  click_at "$dialog" 285 125
  wait_game_end
}

run_case() {  # Xft.dpi, the scale expected, QT_SCALE_FACTOR (or nothing)
  local name="Xft.dpi $1${3:+ with QT_SCALE_FACTOR $3}" outer
  ratio=$2
  set_dpi "$1"
  write_settings "tongue=0" "music=0"
  if [[ -n "${3:-}" ]]; then QT_SCALE_FACTOR=$3 start_game; else start_game; fi
  wait_main_window
  main_geometry
  check_size "$name: main window's client area" "$(device 701)x$(device 462)" \
    "$((cr - cl))x$((cb - ct))"
  echo "info: $name: outer $((mr - ml))x$((mb - mt)), client $((cr - cl))x$((cb - ct))"
  outer=$(outer_rect "$main")

  # A toolbar button's face from the finer pictures, at the screen's pixels.
  "$PROBE" face "$pictures/exit@2x.png" "$ratio" "$work/exit.masked.png"
  local ex=$((cl + $(device $((701 - 52))))) ey=$((ct + $(device 4)))
  check_located "$name: the exit button" "$work/exit.masked.png" $((ex - 2)) $((ey - 2)) \
    $((ex + 2)) $((ey + 2))

  # A dialog as the same dialog drawn offscreen at the same scale.
  click_at "$main" $((701 - 3 * 52 + 25)) 29
  wait_scaled_dialog 497 416
  XDG_CONFIG_HOME="$config" QT_SCALE_FACTOR=$ratio "$PROBE" ref info "$work/info.png"
  local x y
  IFS=, read -r x y _ < <(client_rect "$dialog")
  compare_on_screen "$name: info dialog" "$work/info.png" "$x" "$y"
  click_at "$dialog" $((436 + 25)) $((355 + 25))
  wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"

  # The rules at the same scale, their picture of the game from its finer copy.
  click_at "$main" $((701 - 2 * 52 + 25)) 29
  wait_found 20 help_window
  local help=$found hl ht hr hb
  settle "$help"
  IFS=, read -r hl ht hr hb < <(client_rect "$help")
  check_size "$name: help window's client area" "$(device 780)x$(device 660)" \
    "$((hr - hl))x$((hb - ht))"
  "$PROBE" fine "$help_pictures/en/game@2x.png" "$ratio" 100 "$work/help-game.png"
  check_located "$name: the rules' picture" "$work/help-game.png" "$hl" "$ht" \
    "$((hl + $(device 80)))" "$((hb - $(device 100)))"

  quit_scaled
  if [[ -n "$(help_window)" ]]; then fail "$name: the help window outlived the game"; fi
  local placement
  placement=$(stored MainForm)
  if [[ -n "${3:-}" ]]; then QT_SCALE_FACTOR=$3 start_game; else start_game; fi
  wait_main_window
  check_equal "$name: the window back where it was" "$outer" "$(outer_rect "$main")"
  quit_scaled
  check_equal "$name: the place stored again" "$placement" "$(stored MainForm)"
}

run_case 144 1.5
run_case 192 2
run_case 192 1.5 1.5
finish
