#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and plays the part of a player and a desktop
# with what it unpacked: the launcher starts the game on a virtual screen, the music plays from
# the files beside the program, F1 opens the rules from the help file beside it, and a close
# request answered yes ends the process cleanly with the settings written.
#
#   package_test.sh PACKAGE.deb
set -euo pipefail
deb="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Debian's own Python, which has the X library the set-up installs.
xclient=(/usr/bin/python3 "$here/xclient.py")
tmp="$(mktemp -d "${TMPDIR:-/tmp}/tessary-package-XXXXXX")"
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f "$tmp/game.log" ]] && sed 's/^/  game: /' "$tmp/game.log" >&2
  exit 1
}

[[ -f "$deb" ]] || fail "no package at $deb"
root="$tmp/root"
dpkg-deb -x "$deb" "$root"

# What the package lays out.
folder="$root/usr/lib/tessary"
for path in usr/games/tessary usr/lib/tessary/tessary usr/lib/tessary/txry.qch \
  usr/share/applications/com.bluvane.Tessary.desktop \
  usr/share/metainfo/com.bluvane.Tessary.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/com.bluvane.Tessary.svg \
  usr/share/icons/hicolor/48x48/apps/com.bluvane.Tessary.png \
  usr/share/man/man6/tessary.6.gz usr/share/doc/tessary/copyright; do
  [[ -e "$root/$path" ]] || fail "$path is missing"
done
[[ -x "$root/usr/games/tessary" && -x "$folder/tessary" ]] || fail "not executable"
music=("$folder"/*.mid)
[[ -f "${music[0]}" ]] || fail "no music beside the program"
zcat "$root/usr/share/man/man6/tessary.6.gz" | grep -q '^\.TH TESSARY 6' || fail "manual page"
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q 'libqt6widgets6' <<<"$depends" || fail "no library dependencies"
# The audio libraries are opened at run time, not linked, so only the explicit list brings them.
for package in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfluidsynth3; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "$package is not in Depends: $depends"
done

# A virtual screen of our own; Xvfb names a free display itself.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do
  [[ -s "$tmp/display" ]] && break
  sleep 0.1
done
[[ -s "$tmp/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$tmp/display")"

# A player who has chosen English before; sound goes into a file.
mkdir -p "$tmp/config/Bluvane/Tessary"
printf '[common]\ntongue=0\n' >"$tmp/config/Bluvane/Tessary/V3.ini"
env -u QT_QPA_PLATFORM PATH="$root/usr/games:$PATH" \
  XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" \
  tessary -debug >"$tmp/game.log" 2>&1 &
game_pid=$!

main="$("${xclient[@]}" wait "Tessary V3.1" 20)" || fail "the main window did not show"
sleep 3

# The rules come from the help file beside the program.
"${xclient[@]}" key "$main" F1
"${xclient[@]}" wait "Rules of the game" 10 >/dev/null ||
  fail "F1 opened no rules; windows: $("${xclient[@]}" list | tr '\n' ';')"

# A close request, as a window manager sends it, answered yes.
known="$("${xclient[@]}" list | cut -d' ' -f1 | paste -sd,)"
"${xclient[@]}" close "$main"
question="$("${xclient[@]}" waitnew "$known" 10)" || fail "the close request asked nothing"
"${xclient[@]}" key "$question" Return
status=""
for _ in $(seq 100); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    status=0
    wait "$game_pid" || status=$?
    break
  fi
  sleep 0.1
done
[[ -n "$status" ]] || fail "the game did not end after yes; windows: $("${xclient[@]}" list | tr '\n' ';')"
game_pid=""
[[ "$status" -eq 0 ]] || fail "the game ended with status $status"

# Cleanly: the settings of the run were written at the close.
for key in sound music tongue backmode; do
  grep -q "^$key=" "$tmp/config/Bluvane/Tessary/V3.ini" || fail "setting $key not written"
done
# The help kit's log names a usable help engine.
grep -q "^Help engine: .*Qt Help" "$folder/HHDebug.txt" || fail "no help kit log"
if grep -q "not usable" "$folder/HHDebug.txt"; then fail "the help engine is not usable"; fi
# The music played: the recorded sound is not silence.
python3 - "$tmp/audio.raw" <<'EOF' || fail "no music was heard"
import sys
data = open(sys.argv[1], "rb").read()
quiet = data.count(0) + data.count(0xFF)
print(f"recorded {len(data)} bytes, {len(data) - quiet} not silent")
sys.exit(0 if len(data) > 0 and len(data) - quiet > len(data) // 100 else 1)
EOF
echo "1 passed, 0 failed"
