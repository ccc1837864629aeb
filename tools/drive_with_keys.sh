#!/usr/bin/env bash
# Starts the game in a window on the current X display and drives it with real key events:
# W held, A and D tapped while it is held. Usage: drive_with_keys.sh GAME OUTPUT_FOLDER
set -u
game=$1
out=$2
"$game" --level 0 --max-seconds 12 --data-dir "$out/data" --report "$out/report.json" >"$out/log.txt" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name Haulbound 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  kill "$pid" 2>/dev/null
  echo "no game window appeared" >&2
  exit 1
fi
sleep 1.5
xdotool keydown --window "$window" w
sleep 4
for key in a d; do
  xdotool keydown --window "$window" "$key"
  sleep 0.8
  xdotool keyup --window "$window" "$key"
done
xdotool keyup --window "$window" w
wait "$pid"
