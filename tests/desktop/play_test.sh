#!/usr/bin/env bash
# The game played on a desktop (openbox) with the mouse, as a player plays it: the board and the
# target are read from the screen; a correct pick adds points and time, a wrong one costs both;
# the pause notice's tick comes back unlit; quitting a running game offers the score to the list;
# later starts open with the tile sheets kept from earlier ones.
source "$(dirname "$0")/lib.sh"

start_x
start_wm openbox
xdotool mousemove 1270 790
write_settings "tongue=0" "music=0"
start_game
wait_main_window

# Reads the board once it has stopped changing (a pick deals the found block anew and turns the
# target into the next pattern, cell by cell): sets match_x/y, miss_x/y, bar, bar_width, score.
read_board() {
  local last="" now picture end=$((SECONDS + 20))
  main_geometry
  while :; do
    picture="$work/board.png"
    shot "$picture"
    now=$("$PROBE" board "$picture" "$cl" "$ct" "$((cr - cl))" "$((cb - ct))" || true)
    if [[ "$now" == *match* && "$now" == "$last" ]]; then break; fi
    if ((SECONDS >= end)); then
      fail "no steady board with the target on it: $now"
      KEEP_DESKTOP_WORK=1
      finish
    fi
    last=$now
    sleep 0.15
  done
  read -r _ match_x match_y < <(grep '^match' <<<"$now")
  read -r _ miss_x miss_y < <(grep '^miss' <<<"$now")
  read -r _ bar bar_width < <(grep '^bar' <<<"$now")
  score=$("$PROBE" number "$picture" $((cl + 300)) $((ct + 24)) -100 200)
}

pick() {  # x y on the screen
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.1
  xdotool mousemove 1270 790
}

# The bar's length within a few pixels of what the rule gives (the clock takes a little meanwhile).
check_bar() {  # what expected actual
  if (($3 >= $2 - 4 && $3 <= $2 + 2)); then
    echo "ok: $1: time bar $3 (rule: $2)"
  else
    fail "$1: time bar $3, by the rule $2"
  fi
}

read_board
check_equal "score at the start" 0 "$score"
# TimeLeft starts at a half.
check_bar "at the start" $((bar_width / 2)) "$bar"

# A correct pick: the time left grows by a tenth (it is a half or more), points for the level.
before=$bar
pick "$match_x" "$match_y"
read_board
check_bar "a correct pick" $((before * 11 / 10)) "$bar"
if ((score > 0 && score <= 22)); then echo "ok: a correct pick scores $score"; else fail "a correct pick scored $score"; fi
first=$score

before=$bar
pick "$match_x" "$match_y"
read_board
check_bar "a second correct pick" $((before * 11 / 10)) "$bar"
if ((score > first && score <= first + 22)); then echo "ok: a second correct pick: $score"; else fail "a second correct pick: $first to $score"; fi

# A wrong pick: a quarter of the time and eleven points at level 1.
before=$bar
expected_score=$((score - 11))
pick "$miss_x" "$miss_y"
read_board
check_bar "a wrong pick" $((before * 3 / 4)) "$bar"
check_equal "a wrong pick costs 11 points" "$expected_score" "$score"

# The pause notice, twice: its tick, clicked the first time, is not lit the second.
for showing in 1 2; do
  toolbar_left 1
  wait_dialog 319 158
  check_dialog "pause notice ($showing)" yesno:12 $(over_client_area 319 158)
  check_part "pause notice ($showing): the tick unlit" yesno:12 260 100 50 50
  click_in "$dialog" $((260 + 25)) $((100 + 25))
  wait_for 10 sh -c "! xwininfo -id $dialog | grep -q IsViewable"
done

# Quitting a running game asks to give it up; yes offers the score to the list.
final=$score
toolbar_right 0
wait_dialog 319 158
check_dialog "give up question" yesno:4 $(over_client_area 319 158)
click_in "$dialog" $((260 + 25)) $((100 + 25))
wait_dialog 320 476
check_dialog "high-score entry" "highscore_entry:$final" $(centred_higher 320 476)
click_in "$dialog" $((260 + 25)) $((416 + 25))
wait_game_end
check_equal "the player's name is stored" "Mr.Quibble" "$(stored player)"
[[ -n "$(stored hs0)" ]] || fail "no first entry stored"

# The tile sheets the game opened with are kept once its opening has settled. A start at the
# place stored at the close opens with sheets of its own (the window wears the frame's size
# until it is framed); from then on every start opens with kept sheets and makes none again,
# so the file stays the very one written before, and the board reads as well.
sheet="$XDG_CACHE_HOME/Bluvane/Tessary/tiles.sheet"
[[ -s "$sheet" ]] || fail "no tile sheets kept"
for start in 1 2; do
  kept_sheet="$(stat -c %i "$sheet")"
  start_game
  wait_main_window
  read_board
  sleep 1.5  # past the opening
  kill -TERM "$game_pid"
  wait_game_end
done
check_equal "the third start opened with the kept tile sheets" "$kept_sheet" "$(stat -c %i "$sheet")"
finish
