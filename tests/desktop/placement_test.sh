#!/usr/bin/env bash
# The window comes back where it was left, under a window manager (openbox, twm) or none: three
# start/quit cycles keep the stored rectangle, which is the frame's outer rectangle on screen;
# and a first start centres the window on the screen.
# placement_test.sh openbox|twm|none
source "$(dirname "$0")/lib.sh"
wm=${1:-openbox}

start_x
start_wm "$wm"

stored_rect="200,0,1,150,120,855,605"
write_settings "tongue=0" "music=0" "MainForm=\"$stored_rect\""
for cycle in 1 2 3; do
  start_game
  wait_main_window
  check_equal "cycle $cycle: outer frame on screen" "150,120,855,605" "$(outer_rect "$main")"
  quit_game
  check_equal "cycle $cycle: stored" "$stored_rect" "$(stored MainForm)"
done

# Maximised when it is closed: the normal rectangle is what is stored, and the next start shows
# the window there, in its normal state.
maximised() { [[ "$(outer_rect "$main")" == 0,0,1280,* ]]; }
if [[ "$wm" == openbox ]]; then
  start_game
  wait_main_window
  xdotool mousemove 500 130 click --repeat 2 --delay 80 1  # a double click on the title bar
  xdotool mousemove 1270 790
  wait_for 20 maximised
  settle "$main"
  quit_game
  check_equal "maximised: stored" "200,0,3,150,120,855,605" "$(stored MainForm)"
  start_game
  wait_main_window
  check_equal "after maximised: outer frame on screen" "150,120,855,605" "$(outer_rect "$main")"
  quit_game
  check_equal "after maximised: stored" "$stored_rect" "$(stored MainForm)"
fi

# A first start: nothing stored, the whole window in the middle of the 1280 x 800 screen.
write_settings "tongue=0" "music=0"
start_game
wait_main_window
IFS=, read -r left top right bottom < <(outer_rect "$main")
check_equal "first start: centred" "$(((1280 - (right - left)) / 2)),$(((800 - (bottom - top)) / 2))" "$left,$top"
IFS=, read -r cl ct cr cb < <(client_rect "$main")
check_equal "first start: designed client size" "701x462" "$((cr - cl))x$((cb - ct))"
quit_game
check_equal "first start: stored as shown" "200,0,1,$left,$top,$right,$bottom" "$(stored MainForm)"

finish
