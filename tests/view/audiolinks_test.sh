#!/usr/bin/env bash
# The programs given name none of the audio libraries as needed: the game opens SDL, its mixer
# and FluidSynth itself when something is first to be heard, so a launch does not load them and
# the forty-odd libraries behind them.
#
#   audiolinks_test.sh PROGRAM...
set -euo pipefail
failed=0
for program in "$@"; do
  needed="$(readelf -d "$program" | sed -n 's/^.*(NEEDED).*\[\(.*\)\]$/\1/p')"
  # A program that needs nothing at all was not read right.
  if [[ -z "$needed" ]]; then
    echo "FAIL: no needed libraries read from $program" >&2
    failed=1
    continue
  fi
  audio="$(grep -E '^lib(SDL2|SDL2_mixer|fluidsynth)[-.]' <<<"$needed" || true)"
  if [[ -n "$audio" ]]; then
    echo "FAIL: $program needs $(paste -sd' ' <<<"$audio")" >&2
    failed=1
  fi
done
exit "$failed"
