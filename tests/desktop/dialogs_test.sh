#!/usr/bin/env bash
# Every dialog, as a player meets it on a desktop (openbox): the language question of a first
# start, the message dialog, the high-score list, the options and the info page show where they
# belong and show their pictures and texts; a button is lit only while the pointer is over it.
# Each also goes away by its keys, and the language question is answered by keys and by its text.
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

# The same dialogs closed from the keyboard, the keys going wherever the desktop sends them.
closed_by() {  # what
  if wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"; then
    echo "ok: $1"
  else
    # The game waits in that dialog; nothing after it can be tried.
    fail "$1: the dialog is still open"
    finish
  fi
}
toolbar_left 2
wait_dialog 320 476
xdotool key Escape
closed_by "Escape closes the high-score list"
toolbar_right 3
wait_dialog 497 416
xdotool key Return
closed_by "Return closes the options"
toolbar_right 2
wait_dialog 497 416
xdotool key Escape
closed_by "Escape closes the info page"

quit_game
check_equal "the language chosen is stored" "0" "$(stored tongue)"

# Two more first starts: the question answered with the arrows and Return, then with a click on
# the English line of text rather than on its flag.
write_settings "music=0"
start_game
wait_dialog 408 162
xdotool key Down Up Return
wait_main_window
quit_game
check_equal "the language chosen with the arrows is stored" "1" "$(stored tongue)"

write_settings "music=0"
start_game
wait_dialog 408 162
click_in "$dialog" $((108 + 79 + 60)) $((12 + 88 + 9))  # on the words "I speak English"
wait_main_window
quit_game
check_equal "the language chosen by its line of text is stored" "0" "$(stored tongue)"
finish
