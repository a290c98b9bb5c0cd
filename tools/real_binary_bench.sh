#!/usr/bin/env bash
# Timings of the real binary that no in-process benchmark can take:
#   boot:   wall time from the start to the "mainmenu" scene's first frame drawn
#           (the boot loader's 1 s wait included), for a first start and a
#           returning player, best and median of BOOT_RUNS (default 5);
#   window: a free ride of 600 frames in a 1280x720 window on Xvfb, with no
#           renderer chosen (a software OpenGL driver makes the game draw with
#           its own rasteriser), then with SDL_RENDER_DRIVER=software: wall
#           time and frames a second; 600 frames in 10 s is 60 a second.
# Usage: tools/real_binary_bench.sh [build/redline]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build/redline}
RUNS=${BOOT_RUNS:-5}
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Milliseconds from the start to the main menu's first frame, the data folder given.
boot_once() {
  local dir=$1 start pid line ms=none
  rm -f "$work/fifo" && mkfifo "$work/fifo"
  start=$(now_ms)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
    "$BIN" --headless --log-level debug --frames 600 --data-dir "$dir" >"$work/fifo" 2>&1 &
  pid=$!
  while IFS= read -r line; do
    case $line in *'First frame of scene "mainmenu"'*) ms=$(( $(now_ms) - start )); break ;; esac
  done <"$work/fifo"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$ms"
}

summary() {  # best and median of the numbers given
  sort -n | awk '{v[NR]=$1} END {if (NR == 0) {print "no runs"} else printf "best %d ms, median %d ms (%d runs)\n", v[1], v[int((NR+1)/2)], NR}'
}

echo "== boot to the main menu ($BIN)"
first=()
again=()
for i in $(seq "$RUNS"); do
  dir=$work/boot-$i
  first+=("$(boot_once "$dir")")
  again+=("$(boot_once "$dir")")
done
printf '%s\n' "${first[@]}" | grep -v none | summary | sed 's/^/  first start:      /'
printf '%s\n' "${again[@]}" | grep -v none | summary | sed 's/^/  returning player: /'

echo "== a free ride of 600 frames in a 1280x720 window on Xvfb"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "  Xvfb is not installed (make deps installs it); skipped"
  exit 0
fi
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
for driver in "" software; do
  dir=$work/window-${driver:-default}
  start=$(now_ms)
  if DISPLAY=$display SDL_RENDER_DRIVER=$driver SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
      "$BIN" --fast --scene game --mode FreeRide --map City --frames 600 --data-dir "$dir" >"$work/window.log" 2>&1; then
    ms=$(( $(now_ms) - start ))
    drew=$(grep -m1 -o 'the game draws with its own rasteriser\|Window [0-9x]* ([^)]*)' "$work/window.log" | head -1 || true)
    printf '  %-28s %6d ms, %5.1f frames a second  (%s)\n' "${driver:-no renderer chosen}:" "$ms" \
      "$(awk -v ms="$ms" 'BEGIN {print 600000 / ms}')" "$drew"
  else
    echo "  ${driver:-no renderer chosen}: the run failed; its log:"
    tail -5 "$work/window.log" | sed 's/^/    /'
  fi
done
