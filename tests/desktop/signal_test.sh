#!/usr/bin/env bash
# Stopped by a signal (SIGTERM from a session manager or systemd, SIGHUP from a closed terminal,
# SIGINT from Ctrl+C), the game ends as at the end of a desktop session that lets it ask
# nothing: this run's settings and the window's place are stored, and the process ends with
# status 0 — at the first start's language question, during a game, and under the close question.
source "$(dirname "$0")/lib.sh"

start_x
start_wm openbox
xdotool mousemove 1270 790

stop_game() {  # signal; sets $status
  kill -s "$1" "$game_pid"
  wait_game_end
  status=0
  wait "$game_pid" || status=$?
  game_pid=""
}

# A fresh profile, stopped while the language question waits for an answer: the settings are
# there, the question comes again, and no place is stored for a window never on the screen.
rm -f "$ini"
start_game
wait_dialog 408 162
stop_game TERM
echo "info: fresh profile after SIGTERM: $(tr '\n' ' ' <"$ini")"
check_equal "fresh profile: exit status" 0 "$status"
check_equal "fresh profile: stored" "tongue=-1 sound=1 music=1 backmode=0 MainForm=" \
  "tongue=$(stored tongue) sound=$(stored sound) music=$(stored music) backmode=$(stored backmode) MainForm=$(stored MainForm)"
start_game
wait_dialog 408 162
click_in "$dialog" $((108 + 16 + 25)) $((12 + 71 + 25))  # I speak English
wait_main_window
stop_game INT
check_equal "fresh profile, language chosen: stored" "0" "$(stored tongue)"

# A profile of earlier runs, the window moved during the game: each signal keeps what the
# file held and the new place, and the next start asks nothing.
for signal in TERM HUP INT; do
  write_settings "tongue=0" "music=0" "backmode=3" 'MainForm="200,0,1,150,120,855,605"'
  start_game
  wait_main_window
  xdotool windowmove "$main" 300 200
  settle "$main"
  IFS=, read -r left top right bottom < <(outer_rect "$main")
  stop_game "$signal"
  echo "info: earlier profile after SIG$signal: $(tr '\n' ' ' <"$ini")"
  check_equal "SIG$signal: exit status" 0 "$status"
  check_equal "SIG$signal: stored" "tongue=0 sound=1 music=0 backmode=3" \
    "tongue=$(stored tongue) sound=$(stored sound) music=$(stored music) backmode=$(stored backmode)"
  check_equal "SIG$signal: the place as left" "200,0,1,$left,$top,$right,$bottom" "$(stored MainForm)"
done
start_game
wait_main_window
if dialog_window 408 162 >/dev/null; then fail "the language was asked again"; fi

# Under the close question: the question goes, nothing more is asked, the settings are kept.
toolbar_right 0
wait_dialog 319 158
stop_game TERM
check_equal "under the close question: exit status" 0 "$status"
check_equal "under the close question: stored" "tongue=0 backmode=3" \
  "tongue=$(stored tongue) backmode=$(stored backmode)"
finish
