#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) into build-fuzz/
# and runs each for SECONDS (default 600) from its seed corpus.
#   bash fuzz/run.sh [SECONDS] [TARGET...]
# A finding stops that target and leaves crash-*/timeout-* files in
# build-fuzz/findings/; turn each into a regression case of the ordinary tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELLUMARK_BUILD_UI=OFF -DVELLUMARK_BUILD_TESTS=OFF -DVELLUMARK_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(cd build-fuzz && ls fuzz_* | sort))
fi
mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"${target#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  case "$target" in
    fuzz_wxr_reader) cp -n tests/fixtures/wxr/*.xml "$corpus"/ ;;
    fuzz_sql_*) cp -n tests/fixtures/sql/*.sql "$corpus"/ 2>/dev/null || true ;;
  esac
  echo "== $target for ${seconds}s"
  ./build-fuzz/"$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -max_len=65536 -artifact_prefix=build-fuzz/findings/"$target"- -print_final_stats=1 2>&1 |
    grep -E 'stat::number_of_executed_units|SUMMARY|ERROR|Done' || true
done
ls build-fuzz/findings
