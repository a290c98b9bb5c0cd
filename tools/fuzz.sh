#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (in build-fuzz) and runs each
# for FUZZ_SECONDS on its corpus, FUZZ_JOBS at a time (default 4), one core each. New inputs go to
# build-fuzz/fuzz-work/<target>/new, crashes to build-fuzz/fuzz-work/<target>/.
# Prints each target's executions and whether it crashed; fails on any crash.
#   tools/fuzz.sh            build, then run every target
#   tools/fuzz.sh --build    build only (exits 2 when clang cannot make libFuzzer programs)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${FUZZ_SECONDS:-60}
DIR=${FUZZ_DIR:-build-fuzz}
JOBS=${JOBS:-$(nproc)}
FUZZ_JOBS=${FUZZ_JOBS:-4}

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstdint>\n#include <cstddef>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' >"$probe/p.cpp"
if ! command -v clang++ >/dev/null 2>&1 || ! clang++ -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: clang++ with libFuzzer is not installed (make deps installs it); skipped"
  exit 2
fi

CC=clang CXX=clang++ cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDLINE_FUZZ=ON >/dev/null
cmake --build "$DIR" -j "$JOBS" --target fuzz_targets
[ "${1:-}" = "--build" ] && exit 0

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan_suppressions.txt:print_suppressions=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
pids=()
names=()
for target in "$DIR"/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$DIR/fuzz-work/${name#fuzz_}
  mkdir -p "$work/new"
  while [ "$(jobs -rp | wc -l)" -ge "$FUZZ_JOBS" ]; do sleep 1; done
  "$target" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/new" "$corpus" >"$work/log.txt" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
printf '%-22s %12s %10s  %s\n' target executions exec/s result
for i in "${!pids[@]}"; do
  name=${names[$i]}
  work=$DIR/fuzz-work/${name#fuzz_}
  result=ok
  if ! wait "${pids[$i]}"; then
    result="CRASH: $(ls "$work" | grep -E '^(crash|leak|timeout|oom)-' | head -1) (log: $work/log.txt)"
    failed=1
  fi
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$work/log.txt" | grep -oE '[0-9]+$' || echo "?")
  rate=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$work/log.txt" | grep -oE '[0-9]+$' || echo "?")
  printf '%-22s %12s %10s  %s\n' "$name" "$runs" "$rate" "$result"
done
exit $failed
