#!/usr/bin/env bash
# Started by a relative path with "-debug", the help kit's log names the program by its
# absolute path and gives its version.
source "$(dirname "$0")/lib.sh"

start_x
start_wm none
mkdir -p "$work/program"
cp "$TESSARY" "$work/program/tessary"
write_settings "tongue=0" "music=0"
(cd "$work/program" &&
  exec env XDG_CONFIG_HOME="$config" SDL_AUDIODRIVER=dummy ./tessary -debug) >>"$work/game.log" 2>&1 &
game_pid=$!
wait_main_window
quit_game
log="$work/program/HHDebug.txt"
check_equal "the program in the log" "Program:         $(cd "$work/program" && pwd -P)/tessary V3.1" \
  "$(grep '^Program:' "$log" 2>/dev/null || echo "no log")"
finish
