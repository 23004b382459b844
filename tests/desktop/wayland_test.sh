#!/usr/bin/env bash
# The game on a Wayland compositor (weston), natively and through the compositor's X server:
# it starts, its dialogs are the main window's transient children and show as drawn, and a
# placement stored on X11 survives Wayland runs unchanged (X11 -> Wayland -> X11). The
# compositor runs headless, and on its X11 backend inside the test's own X server wherever the
# mouse is needed.
source "$(dirname "$0")/lib.sh"

if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
  echo "skipped: weston is not installed (scripts/setup installs it)"
  exit 77
fi

stored_rect="200,0,1,150,120,855,605"
mkdir -p "$work/wlshots"
weston_pid=""
wayland_socket=""
xwayland_display=""

start_weston() {  # headless|x11 socket-name
  local backend=(--backend=headless-backend.so) log="$work/weston-$1.log"
  if [[ "$1" == x11 ]]; then
    # Over the whole screen, so that the compositor's places are the X server's pixels.
    backend=(--backend=x11-backend.so --fullscreen)
    if command -v Xwayland >/dev/null; then backend+=(--xwayland); fi
  fi
  # The protocol log shows which window is whose transient child.
  weston "${backend[@]}" --use-pixman --width=1280 --height=800 --socket="$2" --idle-time=0 \
    --debug --logger-scopes=log,proto --log="$log" >"$work/weston-$1.out" 2>&1 &
  weston_pid=$!
  background_pids+=("$weston_pid")
  wayland_socket=$2
  wait_for 20 test -S "$XDG_RUNTIME_DIR/$2"
  xwayland_display=""
  if [[ " ${backend[*]} " == *" --xwayland "* ]]; then
    wait_found 20 sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log"
    xwayland_display=$found
  fi
}

stop_weston() {
  kill "$weston_pid" 2>/dev/null || true
  wait "$weston_pid" 2>/dev/null || true
}

# The game on the compositor; "wayland" natively, "" as it chooses by itself.
start_wayland_game() {  # platform
  if [[ -n "$1" ]]; then
    WAYLAND_DISPLAY="$wayland_socket" DISPLAY="$xwayland_display" QT_QPA_PLATFORM="$1" start_game
  else
    WAYLAND_DISPLAY="$wayland_socket" DISPLAY="$xwayland_display" start_game
  fi
}

# The compositor's screen: from the X server's framebuffer on the X11 backend, else through
# the compositor's own screenshooter.
wayland_shot() {  # backend file
  if [[ "$1" == x11 ]]; then
    shot "$2"
    return
  fi
  rm -f "$work"/wlshots/*.png
  (cd "$work/wlshots" && WAYLAND_DISPLAY="$wayland_socket" weston-screenshooter) >/dev/null 2>&1
  mv "$work"/wlshots/*.png "$2"
}

# Waits until a picture shows somewhere on the compositor's screen; sets $fx and $fy.
find_shown() {  # backend reference [seconds]
  local end=$((SECONDS + ${3:-20})) picture="$work/shot-$((shots += 1)).png" where
  while :; do
    wayland_shot "$1" "$picture"
    where=$(XDG_CONFIG_HOME="$config" "$PROBE" find "$picture" "$2" || true)
    if [[ "$where" != none && -n "$where" ]]; then
      read -r fx fy <<<"$where"
      return 0
    fi
    if ((SECONDS >= end)); then
      echo "not shown: $2 (see $picture)" >&2
      KEEP_DESKTOP_WORK=1
      return 1
    fi
    sleep 0.2
  done
}

# Waits until the last run's window has left the screen, so that no look finds it.
wait_gone() {  # backend reference
  local end=$((SECONDS + 10)) picture="$work/gone.png"
  while :; do
    wayland_shot "$1" "$picture"
    [[ "$(XDG_CONFIG_HOME="$config" "$PROBE" find "$picture" "$2" || true)" == none ]] && return 0
    if ((SECONDS >= end)); then
      echo "still shown: $2" >&2
      return 1
    fi
    sleep 0.2
  done
}

reference() {  # name; the picture's file
  XDG_CONFIG_HOME="$config" "$PROBE" ref "$1" "$work/ref-$1.png"
  echo "$work/ref-$1.png"
}

# The compositor follows the pointer's moves reliably only from its corner, and now and then
# misses a click on a window it has just mapped: what a click should bring is waited for, and
# the click given again.
compositor_click() {  # x y
  xdotool mousemove 0 0
  sleep 0.1
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 1
  sleep 0.1
  xdotool mousemove 0 0
  sleep 0.1
  xdotool mousemove 1270 790
}

click_until_shown() {  # x y reference
  local attempt
  for attempt in 1 2 3; do
    compositor_click "$1" "$2"
    if find_shown x11 "$3" 5 2>/dev/null; then return 0; fi
  done
  find_shown x11 "$3" 1
}

click_until_game_ends() {  # x y
  local attempt
  for attempt in 1 2 3; do
    compositor_click "$1" "$2"
    if wait_for 5 sh -c "! kill -0 $game_pid"; then return 0; fi
  done
  wait_game_end
}

# The windows the game's latest main window has as transient children, from the compositor's
# protocol log: "client C rq xdg_toplevel@D.set_parent(xdg_toplevel@M)".
wayland_children() {
  awk '/rq xdg_toplevel@[0-9]+\.set_title\("Tessary V3\.1"\)/ {
         client = $4; split($6, part, "."); main = part[1]; children = 0 }
       main != "" && $4 == client && index($6, ".set_parent(" main ")") { children++ }
       END { print children + 0 }' "$work/weston-x11.log"
}

# The game's windows on the compositor's X server; the dialog's says whose child it is.
x11_windows() { DISPLAY="$xwayland_display" xdotool search --class tessary 2>/dev/null || true; }
x11_transient_children() {
  local id
  for id in $(x11_windows); do
    DISPLAY="$xwayland_display" xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null
  done | grep -c 'window id' || true
}

# One run on the X11 backend: the main window shows, the close question comes up as the main
# window's transient child and shows as drawn, and yes ends the game. Where it shows is the
# compositor's choice (this one places new windows anywhere, children too), so it is not checked.
wayland_run() {  # name platform
  local name=$1 exit_ref yesno_ref door_x door_y
  exit_ref=$(reference exit)
  yesno_ref=$(reference yesno:3)
  wait_gone x11 "$exit_ref"
  start_wayland_game "$2"
  find_shown x11 "$exit_ref"
  door_x=$fx door_y=$fy
  if [[ -n "$2" ]]; then
    check_equal "$name: windows on the compositor's X server" "" "$(x11_windows)"
  else
    [[ -n "$(x11_windows)" ]] || fail "$name: the game did not choose the compositor's X server"
    echo "ok: $name: the game is on the compositor's X server"
  fi
  click_until_shown $((door_x + 15)) $((door_y + 15)) "$yesno_ref"
  echo "ok: $name: the close question shows as drawn at $fx,$fy"
  if [[ -n "$2" ]]; then
    check_equal "$name: transient children of the main window" 1 "$(wayland_children)"
  else
    check_equal "$name: transient children on the X server" 1 "$(x11_transient_children)"
  fi
  click_until_game_ends $((fx + 260 + 25)) $((fy + 100 + 25))  # the tick: yes
  if [[ -n "$expected_stored" ]]; then
    check_equal "$name: stored" "$expected_stored" "$(stored MainForm)"
  fi
}

# The stored rectangle lies in the middle of the 1280 x 800 screen.
check_stored_centred() {  # what
  local left top right bottom
  IFS=, read -r _ _ _ left top right bottom <<<"$(stored MainForm)"
  check_equal "$1: stored in the middle" \
    "$(((1280 - (right - left)) / 2)),$(((800 - (bottom - top)) / 2))" "$left,$top"
}

start_x
start_wm openbox
xdotool mousemove 1270 790

# X11 first: the placement the player left.
write_settings "tongue=0" "music=0" "MainForm=\"$stored_rect\""
start_game
wait_main_window
check_equal "X11: outer frame on screen" "150,120,855,605" "$(outer_rect "$main")"
quit_game
check_equal "X11: stored" "$stored_rect" "$(stored MainForm)"

# Headless, natively: a first start asks the language alone, as drawn, and no main window is
# there before the answer; with the language known, the main window shows. Nothing can click
# here, so each run is cut short; the X11 placement stays what it was.
start_weston headless tessary-wl-headless
sed -i '/^tongue=/d' "$ini"
start_wayland_game wayland
find_shown headless "$(reference tongue)"
echo "ok: headless: the language question shows as drawn at $fx,$fy"
if grep -q 'set_title("Tessary V3.1")' "$work/weston-headless.log"; then
  fail "headless: the main window shows before the language is chosen"
fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
check_equal "headless, first start: stored" "$stored_rect" "$(stored MainForm)"
# With the language known, the main window itself starts and shows as drawn.
write_settings "tongue=0" "music=0" "MainForm=\"$stored_rect\""
start_wayland_game wayland
find_shown headless "$(reference toolbar)"
echo "ok: headless: the main window shows as drawn at $fx,$fy"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
check_equal "headless: stored" "$stored_rect" "$(stored MainForm)"
stop_weston
write_settings "tongue=0" "music=0" "MainForm=\"$stored_rect\""

# On the compositor's X11 backend with the mouse: natively twice (a second run must not build
# on what the first one wrote), then as the game chooses by itself on a Wayland session.
start_weston x11 tessary-wl-x11
expected_stored=$stored_rect
wayland_run "Wayland 1" wayland
wayland_run "Wayland 2" wayland
if [[ -n "$xwayland_display" ]]; then
  wayland_run "Wayland session, default platform" ""
else
  echo "note: no Xwayland; the default platform on a Wayland session is not tried"
fi

# A fresh profile on Wayland: nothing tells where the window is, so the first run stores the
# middle of the screen, as a first start places it, and the second keeps that.
write_settings "tongue=0" "music=0"
expected_stored=""
wayland_run "fresh, Wayland 1" wayland
check_stored_centred "fresh, Wayland 1"
expected_stored=$(stored MainForm)
wayland_run "fresh, Wayland 2" wayland
stop_weston

# On X11 that profile opens in the middle too, at the size the Wayland runs kept.
IFS=, read -r _ _ _ left top right bottom <<<"$expected_stored"
start_game
wait_main_window
check_equal "fresh, X11: outer frame on screen" "$left,$top,$right,$bottom" "$(outer_rect "$main")"
quit_game
write_settings "tongue=0" "music=0" "MainForm=\"$stored_rect\""

# And X11 again: where the player left it.
start_game
wait_main_window
check_equal "X11 again: outer frame on screen" "150,120,855,605" "$(outer_rect "$main")"
quit_game
check_equal "X11 again: stored" "$stored_rect" "$(stored MainForm)"

finish
