# Shared by the desktop tests: a private X server (Xvfb, screenshots from its framebuffer file),
# a window manager, the real program with a private config folder, and the mouse and keys.
# Sourced; needs TESSARY (the program) and PROBE (tests/desktop/probe.cpp) in the environment;
# SCREEN_SIZE (default 1280x800) is the size of the screen in its pixels.
set -Eeuo pipefail
# Says where a command failed; the test ends there.
trap 'echo "FAIL: line $LINENO of ${BASH_SOURCE[0]##*/}: $BASH_COMMAND" >&2' ERR

: "${TESSARY:?the program to test}"
: "${PROBE:?the probe program}"

# Without the desktop tools (scripts/setup installs them) there is nothing to run.
for tool in Xvfb openbox twm xdotool xwininfo xprop convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tessary-desktop-XXXXXX")"
config="$work/config"
ini="$config/Bluvane/Tessary/V3.ini"
mkdir -p "$config/Bluvane/Tessary" "$work/fb" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
# The tile sheet a game closes with is kept here for the next start of the same test.
export XDG_CACHE_HOME="$work/cache"
shots=0
background_pids=()
game_pid=""
failures=0

cleanup() {
  local status=$? pid log
  # What the program and the window manager said, for a test that did not pass.
  if ((status != 0)); then
    for log in game.log wm.log xvfb.log; do
      if [[ -s "$work/$log" ]]; then
        echo "--- $log" >&2
        tail -20 "$work/$log" >&2
      fi
    done
  fi
  # A test that failed half-way may leave the game running; it goes first, then the window
  # manager and the server.
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  for ((i = ${#background_pids[@]} - 1; i >= 0; i--)); do
    pid="${background_pids[i]}"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [[ -n "${KEEP_DESKTOP_WORK:-}" ]]; then
    echo "kept $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

check_equal() {  # what, expected, actual
  if [[ "$2" == "$3" ]]; then
    echo "ok: $1 = $3"
  else
    fail "$1: expected $2, got $3"
  fi
}

# Polls a command until it succeeds: every 50 ms, for at most $1 seconds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if ((SECONDS >= end)); then
      echo "timed out waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

lock_holder_is() {  # display pid
  local holder=""
  if [[ -r "/tmp/.X$1-lock" ]]; then read -r holder <"/tmp/.X$1-lock" || true; fi
  [[ "${holder// /}" == "$2" ]]
}

start_x() {
  # A free display of our own: numbers far above those people start servers on by hand, from
  # a random start, skipping any that is taken. The lock file must come to hold our server's
  # process id, so that no other server's display is ever mistaken for ours.
  local tries display pid end
  display=$((200 + RANDOM % 700))
  for tries in $(seq 30); do
    display=$((display + 1))
    if [[ -e "/tmp/.X$display-lock" || -e "/tmp/.X11-unix/X$display" ]]; then continue; fi
    # -noreset: without a window manager the server has no client between two runs of the
    # game, and a server that resets then refuses the next one while it starts over.
    Xvfb ":$display" -screen 0 "${SCREEN_SIZE:-1280x800}x24" -fbdir "$work/fb" -nolisten tcp \
      -noreset >"$work/xvfb.log" 2>&1 &
    pid=$!
    end=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do
      if lock_holder_is "$display" "$pid" && DISPLAY=":$display" xwininfo -root >/dev/null 2>&1; then
        background_pids+=("$pid")
        export DISPLAY=":$display"
        return 0
      fi
      sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "no X server could be started: $(cat "$work/xvfb.log")" >&2
  return 1
}

root_children() { xwininfo -root -children | awk '/children[:.]/{print $1}'; }

start_wm() {  # openbox | twm | none
  case "$1" in
    openbox)
      # On a busy machine the window manager has now and then failed to connect at its first
      # try; it is given three.
      local attempt pid end
      for attempt in 1 2 3; do
        openbox --sm-disable >"$work/wm.log" 2>&1 &
        pid=$!
        end=$((SECONDS + 15))
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do
          if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            background_pids+=("$pid")
            return 0
          fi
          sleep 0.05
        done
        echo "openbox did not come up (try $attempt): $(cat "$work/wm.log")" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
      done
      return 1
      ;;
    twm)
      # Windows are placed where they ask to be, never by hand.
      printf '%s\n' RandomPlacement NoGrabServer 'TitleFont "fixed"' 'ResizeFont "fixed"' \
        'MenuFont "fixed"' 'IconFont "fixed"' 'IconManagerFont "fixed"' >"$work/twmrc"
      local before
      before="$(root_children)"
      twm -f "$work/twmrc" >"$work/wm.log" 2>&1 &
      background_pids+=($!)
      # twm makes its own helper windows once it runs.
      wait_for 20 sh -c "test \"\$(xwininfo -root -children | awk '/children[:.]/{print \$1}')\" -gt $before"
      ;;
    none) ;;
  esac
}

write_settings() {  # lines of the [common] group
  printf '[common]\n' >"$ini"
  printf '%s\n' "$@" >>"$ini"
}

stored() {  # the stored text of one key, without quotes
  sed -n "s/^$1=//p" "$ini" | tr -d '"'
}

start_game() {
  # Run from the program's folder as a player's launcher would; the music and help lie there.
  (cd "$(dirname "$TESSARY")" &&
    exec env XDG_CONFIG_HOME="$config" SDL_AUDIODRIVER=dummy "$TESSARY" "$@") \
    >>"$work/game.log" 2>&1 &
  game_pid=$!
}

main_window() { xdotool search --onlyvisible --name '^Tessary V3\.1$' 2>/dev/null | head -1; }

# x,y,right,bottom of a window itself; and of the window manager's window that holds it (the
# child of the root it lies in), borders included.
client_rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
    /Width:/{w=$2}/Height:/{h=$2}END{print x","y","x+w","y+h}'
}
outer_rect() {
  local w=$1 parent root
  while :; do
    read -r parent root < <(xwininfo -children -id "$w" |
      awk '/Parent window id:/{p=$4}/Root window id:/{r=$4}END{print p, r}')
    [[ "$parent" == "$root" ]] && break
    w=$parent
  done
  xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4}/Absolute upper-left Y/{y=$4}
    /Width:/{w=$2}/Height:/{h=$2}/Border width:/{b=$3}END{print x","y","x+w+2*b","y+h+2*b}'
}

# Waits until the window is shown and its frame has stopped moving (ten equal looks in a row).
settle() {
  local last="" same=0 now end=$((SECONDS + 20))
  while ((same < 10 && SECONDS < end)); do
    now="$(outer_rect "$1"):$(client_rect "$1"):$(xwininfo -id "$1" | grep 'Map State')"
    if [[ "$now" == "$last" && "$now" == *IsViewable ]]; then same=$((same + 1)); else same=0; fi
    last=$now
    sleep 0.05
  done
}

# Waits for a command to print something, and keeps what it printed in $found. (A window seen
# once may be unmapped again for a moment while the window manager frames it.)
wait_found() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until found=$("$@" 2>/dev/null) && [[ -n "$found" ]]; do
    if ((SECONDS >= end)); then
      echo "timed out waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

wait_main_window() {
  wait_found 30 main_window
  main=$found
  settle "$main"
}

# A shown dialog of the program, by its size (dialogs carry no title).
dialog_window() {  # width height
  local id
  for id in $(xdotool search --onlyvisible --class tessary 2>/dev/null); do
    if xwininfo -id "$id" | grep -q "Width: $1\$" && xwininfo -id "$id" | grep -q "Height: $2\$"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

wait_dialog() {  # width height; sets $dialog
  wait_found 20 dialog_window "$1" "$2"
  dialog=$found
  settle "$dialog"
}

# Clicks at a point of a window's client area, then takes the pointer out of the way, where it
# lights nothing and moves no frame.
click_in() {  # window x y
  local x y
  IFS=, read -r x y _ < <(client_rect "$1")
  xdotool mousemove "$((x + $2))" "$((y + $3))"
  sleep 0.1
  xdotool click 1
  sleep 0.1
  xdotool mousemove 1270 790
}

# The toolbar buttons, counted from the left (start, pause, high score) and from the right
# (exit, rules, info, options).
toolbar_left() { click_in "$main" $((4 + 52 * $1 + 25)) 29; }
toolbar_right() {
  local x y r b
  IFS=, read -r x y r b < <(client_rect "$main")
  click_in "$main" $((r - x - 52 * ($1 + 1) + 25)) 29
}

wait_game_end() { wait_for 30 sh -c "! kill -0 $game_pid"; }

# Exit and yes, as a player quits.
quit_game() {
  toolbar_right 0
  wait_dialog 319 158
  click_in "$dialog" 285 125
  wait_game_end
}

shot() {  # file: the screen as it is shown, from the server's framebuffer
  convert "xwd:$work/fb/Xvfb_screen0" "$1"
}

finish() {
  if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# The dialog on screen against the same dialog drawn offscreen from the same settings: where
# the game puts it, and its picture and texts.
check_dialog() {  # name reference expected-left expected-top
  local name=$1 reference=$2 x y
  IFS=, read -r x y _ < <(client_rect "$dialog")
  check_equal "$name: place" "$3,$4" "$x,$y"
  # Drawn from the settings this game reads, never from the real ones of whoever runs the test.
  XDG_CONFIG_HOME="$config" "$PROBE" ref "$reference" "$work/ref-$reference.png"
  compare_on_screen "$name: shows as drawn" "$work/ref-$reference.png" "$x" "$y"
}

# A part of the dialog on screen against the same part drawn offscreen, as strictly: for a
# button's face, lit or not.
check_part() {  # name reference-name x y w h (in the dialog)
  local x y part="$work/part.png"
  IFS=, read -r x y _ < <(client_rect "$dialog")
  convert "$work/ref-$2.png" -crop "$5x$6+$3+$4" +repage "$part"
  compare_on_screen "$1" "$part" "$((x + $3))" "$((y + $4))"
}

# A screenshot against a picture that should lie at left, top: at least 98 % of its pixels.
compare_on_screen() {  # what picture left top
  local share picture="$work/shot-$((shots += 1)).png"
  shot "$picture"
  share=$("$PROBE" compare "$picture" "$2" "$3" "$4")
  if awk -v s="$share" 'BEGIN{exit !(s >= 0.98)}'; then
    echo "ok: $1 ($share of its pixels)"
  else
    fail "$1: only $share of its pixels show as drawn (see $picture)"
    KEEP_DESKTOP_WORK=1
  fi
}

# Where the main window's frame and client area are now.
main_geometry() {
  IFS=, read -r ml mt mr mb < <(outer_rect "$main")
  IFS=, read -r cl ct cr cb < <(client_rect "$main")
}
# Centred across the whole window, and on the client area measured up from the window's bottom.
over_client_area() {  # width height
  main_geometry
  echo "$((ml + (mr - ml - $1) / 2)) $((mt + (mb - mt) - ((cb - ct) + $2) / 2))"
}
# Centred on the whole window, two pixels higher.
centred_higher() {  # width height
  main_geometry
  echo "$((ml + (mr - ml - $1) / 2)) $((mt + (mb - mt - $2) / 2 - 2))"
}
