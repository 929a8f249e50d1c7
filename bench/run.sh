#!/usr/bin/env bash
# Measures the converter against the machine's floor on generated exports.
#   bash bench/run.sh [RUNS]      (RUNS: repetitions per figure, median taken; default 5)
# Builds first (scripts/setup.sh), writes inputs and outputs under bench/out/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bash scripts/setup.sh >/dev/null
cli=build/vellumark-cli
floor=build/vellumark-floor
measure=build/vellumark-measure
out=bench/out
mkdir -p "$out"

# median_of DIR CMD...: runs CMD $runs times, each into a fresh DIR (removed
# and synced before the clock starts; "-" for none); prints "seconds peak_kb"
# (medians; the wall time from start to exit, in tenths of a millisecond where
# /usr/bin/time gives hundredths of a second).
median_of() {
  local fresh=$1 times=() mems=()
  shift
  for _ in $(seq "$runs"); do
    [ "$fresh" = - ] || rm -rf "$fresh"
    sync  # earlier runs' writes must not be flushed inside this one's time
    rm -f "$out/time.txt"
    "$measure" "$out/time.txt" "$@" || true
    read -r t m < "$out/time.txt" || { echo "could not time: $*" >&2; exit 1; }
    times+=("$t"); mems+=("$m")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  m=$(printf '%s\n' "${mems[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  echo "$t $m"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) b = 0.001; printf "%.2f", a / b }'; }

bench_wxr() {
  local items=$1 xml="$out/export-$1.xml"
  [ -f "$xml" ] || python3 bench/generate_exports.py wxr "$items" "$xml"
  cat "$xml" > /dev/null
  local size_mb; size_mb=$(awk -v b="$(stat -c %s "$xml")" 'BEGIN { printf "%.1f", b / 1048576 }')

  # One conversion gives the sizes of the files to reproduce for the write floor.
  rm -rf "$out/conv-$items"
  "$cli" --output-path "$out/conv-$items" --xml-path "$xml" --set export_markdown=on --set export_json=on >/dev/null || true
  (cd "$out/conv-$items" && find . -type f -printf '%P %s\n') > "$out/sizes-$items.txt"
  local files; files=$(wc -l < "$out/sizes-$items.txt")

  read -r cat_s _ < <(median_of - cat "$xml")
  read -r parse_s _ < <(median_of - "$floor" parse "$xml")
  read -r write_s _ < <(median_of "$out/floor-$items" "$floor" write "$out/sizes-$items.txt" "$out/floor-$items")
  local floor_s; floor_s=$(awk -v a="$cat_s" -v b="$parse_s" -v c="$write_s" 'BEGIN { print a + b + c }')
  read -r all_s all_kb < <(median_of "$out/conv-$items" "$cli" --xml-path "$xml" --output-path "$out/conv-$items" \
      --set export_markdown=on --set export_json=on)
  read -r md_s md_kb < <(median_of "$out/md-$items" "$cli" --xml-path "$xml" --output-path "$out/md-$items" \
      --set export_html=off --set export_markdown=on)
  local limit_kb; limit_kb=$(awk -v b="$(stat -c %s "$xml")" 'BEGIN { printf "%d", 1.5 * b / 1024 + 65536 }')

  echo "WXR $items items ($size_mb MB, $files files written)"
  echo "  floor: cat ${cat_s}s + expat ${parse_s}s + write files ${write_s}s = ${floor_s}s"
  echo "  all formats + index: ${all_s}s ($(ratio "$all_s" "$floor_s") x floor, target <= 2), peak $((all_kb / 1024)) MB (limit $((limit_kb / 1024)) MB)"
  echo "  Markdown only:       ${md_s}s ($(ratio "$md_s" "$floor_s") x floor), peak $((md_kb / 1024)) MB"
}

bench_sql() {
  local posts=$1 sql="$out/dump-$1.sql"
  [ -f "$sql" ] || python3 bench/generate_exports.py sql "$posts" "$sql"
  cat "$sql" > /dev/null
  local size_mb; size_mb=$(awk -v b="$(stat -c %s "$sql")" 'BEGIN { printf "%.1f", b / 1048576 }')
  read -r cat_s _ < <(median_of - cat "$sql")
  # With every type filtered out the run stops after reading: this times the reader.
  read -r read_s read_kb < <(median_of - "$cli" --sql-path "$sql" --output-path "$out/sql-$posts" \
      --set include_posts=off --set include_pages=off)
  echo "SQL $posts posts ($size_mb MB)"
  echo "  read: ${read_s}s ($(ratio "$read_s" "$cat_s") x cat ${cat_s}s, target <= 10), peak $((read_kb / 1024)) MB"
}

bench_window() {
  local items=$1 xml="$out/export-$1.xml"
  [ -f "$xml" ] || python3 bench/generate_exports.py wxr "$items" "$xml"
  read -r cli_s _ < <(median_of "$out/cli-$items" "$cli" --xml-path "$xml" --output-path "$out/cli-$items" \
      --set export_markdown=on --set export_json=on)
  read -r window_s _ < <(median_of "$out/win-$items" env QT_QPA_PLATFORM=offscreen build/vellumark-window-run "$xml" "$out/win-$items")
  echo "Window $items items: ${window_s}s through the window, ${cli_s}s through the core alone ($(ratio "$window_s" "$cli_s") x, target <= 1.30)"
}

for items in ${BENCH_WXR_SIZES-10000 50000}; do bench_wxr "$items"; done
for items in ${BENCH_WINDOW_SIZES-10000}; do bench_window "$items"; done
for posts in ${BENCH_SQL_SIZES-10000}; do bench_sql "$posts"; done
