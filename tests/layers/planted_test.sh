#!/usr/bin/env bash
# The layer check against planted includes: each case copies src/ aside, adds one include line
# to one file, and expects the check to pass or to fail naming exactly that file and line.
#   planted_test.sh <check_layers.py> <layer table> <src folder>
set -uo pipefail
checker="$1" table="$2" source="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# file to plant in | include line | expected: pass, or the folder named as crossed
cases=(
  "view/sound.cpp|#include \"shell/options.h\"|view"
  "view/music.h|#include \"../shell/options.h\"|view"
  "game/game.cpp|#include \"view/layout.h\"|game"
  "shell/options.cpp|  #  include \"scores/highscor.h\"|shell"
  "scores/highscor.cpp|#include \"shell/options.h\"|pass"
  "game/game.cpp|#include \"gamehost.h\"|pass"
  "mainform.cpp|#include \"scores/highscor.h\"|pass"
  "view/sound.cpp|#include \"../../tests/support/memorystore.h\"|view"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  rm -rf "$work/src" && cp -r "$source" "$work/src"
  # Planted in the middle of the file, so the line number is not simply the first or the last.
  total=$(wc -l <"$work/src/$file")
  at=$((total / 2))
  sed -i "${at}a\\$line" "$work/src/$file"
  planted=$((at + 1))
  # The one escaping the source folder needs something to find there.
  mkdir -p "$work/tests/support" && touch "$work/tests/support/memorystore.h"
  output="$(python3 "$checker" "$table" "$work/src" 2>&1)"
  status=$?
  if [[ "$expected" == pass ]]; then
    if [[ $status -ne 0 ]]; then
      echo "FAIL: $file with '$line' should pass, got $status: $output"
      failures=$((failures + 1))
    fi
  elif [[ $status -ne 1 ]] || ! grep -q "^$file:$planted: " <<<"$output" \
      || [[ $(grep -cE '^[^ ]+:[0-9]+: ' <<<"$output") -ne 1 ]]; then
    echo "FAIL: $file with '$line' should fail at $file:$planted only, got $status: $output"
    failures=$((failures + 1))
  else
    echo "ok: $(head -1 <<<"$output")"
  fi
done

# An unreadable table is an error of its own, never a pass.
python3 "$checker" "$work/none.txt" "$source" >/dev/null 2>&1
[[ $? -eq 2 ]] || { echo "FAIL: a missing table must exit 2"; failures=$((failures + 1)); }

echo "$failures failed"
[[ $failures -eq 0 ]]
