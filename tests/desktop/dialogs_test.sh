#!/usr/bin/env bash
# Every dialog, as a player meets it on a desktop (openbox): the language question of a first
# start, the message dialog, the high-score list, the options and the info page show where they
# belong and show their pictures and texts; a button is lit only while the pointer is over it.
source "$(dirname "$0")/lib.sh"

start_x
start_wm openbox
xdotool mousemove 1270 790

# A first start asks the language before the main window shows, centred on the screen.
write_settings "music=0"
start_game
wait_dialog 408 162
check_dialog "language question" tongue $(((1280 - 408) / 2)) $(((800 - 162) / 2))
if main_window >/dev/null; then fail "the main window shows before the language is chosen"; fi
click_in "$dialog" $((108 + 16 + 25)) $((12 + 71 + 25))  # I speak English
wait_main_window

# The close question of a game not yet begun; no keeps the game.
toolbar_right 0
wait_dialog 319 158
check_dialog "message dialog" yesno:3 $(over_client_area 319 158)
click_in "$dialog" $((204 + 25)) $((100 + 25))  # the cross: no
wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"
kill -0 "$game_pid" || fail "the game ended on no"

# The list alone, twice: its tick, clicked the first time, is not lit the second.
for showing in 1 2; do
  toolbar_left 2
  wait_dialog 320 476
  check_dialog "high-score list ($showing)" highscore_list $(centred_higher 320 476)
  check_part "high-score list ($showing): the tick unlit" highscore_list 260 416 50 50
  click_in "$dialog" $((260 + 25)) $((416 + 25))
  wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"
done

toolbar_right 3
wait_dialog 497 416
check_dialog "options" options $(over_client_area 497 416)
click_in "$dialog" $((436 + 25)) $((355 + 25))
wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"

toolbar_right 2
wait_dialog 497 416
check_dialog "info" info $(over_client_area 497 416)
click_in "$dialog" $((436 + 25)) $((355 + 25))
wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"

quit_game
check_equal "the language chosen is stored" "0" "$(stored tongue)"
finish
