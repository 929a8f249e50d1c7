#!/usr/bin/env bash
# Measures the converter against the machine's floor on generated exports.
#   bash bench/run.sh [RUNS]      (RUNS: rounds per figure, medians taken; default 5)
# Builds first (scripts/setup.sh, then the benchmark's helpers into
# build-bench/), writes inputs and outputs under bench/out/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a whole number above 0" >&2; exit 2; }
bash scripts/setup.sh >/dev/null
[ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELLUMARK_BENCH=ON -DVELLUMARK_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
cli=build-bench/vellumark-cli
floor=build-bench/vellumark-floor
measure=build-bench/vellumark-measure
out=bench/out
mkdir -p "$out"

# time_once DIR CMD...: runs CMD once into a fresh DIR (removed and synced
# before the clock starts; "-" for none); prints "seconds peak_kb" (the wall
# time from start to exit, in tenths of a millisecond where /usr/bin/time
# gives hundredths of a second).
time_once() {
  local fresh=$1
  shift
  [ "$fresh" = - ] || rm -rf "$fresh"
  sync  # earlier runs' writes must not be flushed inside this one's time
  rm -f "$out/time.txt"
  "$measure" "$out/time.txt" "$@" || true
  # A missing time prints nothing, and the caller's read then stops the script.
  local t m
  read -r t m < "$out/time.txt" 2>/dev/null || { echo "could not time: $*" >&2; exit 1; }
  echo "$t $m"
}

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) b = 0.001; printf "%.2f", a / b }'; }
sum() { awk 'BEGIN { s = 0; for (i = 1; i < ARGC; i++) s += ARGV[i]; print s }' "$@"; }

# Each figure runs its commands once per round, back to back, and takes its
# ratio within the round; the medians over the rounds are printed. This
# machine has slow spells of several seconds, which then weigh on both sides
# of a ratio instead of on one.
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

  local cats=() parses=() writes=() floors=() alls=() all_kbs=() mds=() md_kbs=() all_ratios=() md_ratios=()
  local full_alls=() full_mds=() full_all_ratios=() full_md_ratios=()
  local c p w f a akb m mkb fa fm
  for _ in $(seq "$runs"); do
    read -r c _ < <(time_once - cat "$xml")
    read -r p _ < <(time_once - "$floor" parse "$xml")
    read -r w _ < <(time_once "$out/floor-$items" "$floor" write "$out/sizes-$items.txt" "$out/floor-$items")
    read -r a akb < <(time_once "$out/conv-$items" "$cli" --xml-path "$xml" --output-path "$out/conv-$items" \
        --set export_markdown=on --set export_json=on)
    read -r m mkb < <(time_once "$out/md-$items" "$cli" --xml-path "$xml" --output-path "$out/md-$items" \
        --set export_html=off --set export_markdown=on)
    read -r fa _ < <(time_once "$out/full-$items" "$cli" --xml-path "$xml" --output-path "$out/full-$items" \
        --set export_markdown=on --set export_json=on --set markdown_style=Full --set markdown_front_matter=on)
    read -r fm _ < <(time_once "$out/fullmd-$items" "$cli" --xml-path "$xml" --output-path "$out/fullmd-$items" \
        --set export_html=off --set export_markdown=on --set markdown_style=Full --set markdown_front_matter=on)
    f=$(sum "$c" "$p" "$w")
    cats+=("$c"); parses+=("$p"); writes+=("$w"); floors+=("$f")
    alls+=("$a"); all_kbs+=("$akb"); mds+=("$m"); md_kbs+=("$mkb")
    all_ratios+=("$(ratio "$a" "$f")"); md_ratios+=("$(ratio "$m" "$f")")
    full_alls+=("$fa"); full_mds+=("$fm")
    full_all_ratios+=("$(ratio "$fa" "$f")"); full_md_ratios+=("$(ratio "$fm" "$f")")
  done
  local limit_kb; limit_kb=$(awk -v b="$(stat -c %s "$xml")" 'BEGIN { printf "%d", 1.5 * b / 1024 + 65536 }')
  local all_kb md_kb; all_kb=$(median "${all_kbs[@]}"); md_kb=$(median "${md_kbs[@]}")

  echo "WXR $items items ($size_mb MB, $files files written)"
  echo "  floor: cat $(median "${cats[@]}")s + expat $(median "${parses[@]}")s + write files $(median "${writes[@]}")s = $(median "${floors[@]}")s"
  echo "  all formats + index: $(median "${alls[@]}")s ($(median "${all_ratios[@]}") x floor, target <= 2), peak $((all_kb / 1024)) MB (limit $((limit_kb / 1024)) MB)"
  echo "  Markdown only:       $(median "${mds[@]}")s ($(median "${md_ratios[@]}") x floor), peak $((md_kb / 1024)) MB"
  echo "  Full Markdown with front matter, all formats + index: $(median "${full_alls[@]}")s ($(median "${full_all_ratios[@]}") x floor, target <= 2)"
  echo "  Full Markdown with front matter only:                 $(median "${full_mds[@]}")s ($(median "${full_md_ratios[@]}") x floor, target <= 2)"
}

bench_sql() {
  local posts=$1 sql="$out/dump-$1.sql"
  [ -f "$sql" ] || python3 bench/generate_exports.py sql "$posts" "$sql"
  cat "$sql" > /dev/null
  local size_mb; size_mb=$(awk -v b="$(stat -c %s "$sql")" 'BEGIN { printf "%.1f", b / 1048576 }')
  rm -rf "$out/sqlconv-$posts"
  "$cli" --sql-path "$sql" --output-path "$out/sqlconv-$posts" --set export_markdown=on --set export_json=on \
    >/dev/null || true
  (cd "$out/sqlconv-$posts" && find . -type f -printf '%P %s\n') > "$out/sqlsizes-$posts.txt"
  local cats=() reads=() read_kbs=() ratios=() writes=() floors=() alls=() all_kbs=() all_ratios=()
  local c r rkb w f a akb
  for _ in $(seq "$runs"); do
    read -r c _ < <(time_once - cat "$sql")
    # With every type filtered out the run stops after reading: this times the reader.
    read -r r rkb < <(time_once - "$cli" --sql-path "$sql" --output-path "$out/sql-$posts" \
        --set include_posts=off --set include_pages=off)
    read -r w _ < <(time_once "$out/sqlfloor-$posts" "$floor" write "$out/sqlsizes-$posts.txt" "$out/sqlfloor-$posts")
    read -r a akb < <(time_once "$out/sqlconv-$posts" "$cli" --sql-path "$sql" --output-path "$out/sqlconv-$posts" \
        --set export_markdown=on --set export_json=on)
    f=$(sum "$c" "$w")
    cats+=("$c"); reads+=("$r"); read_kbs+=("$rkb"); ratios+=("$(ratio "$r" "$c")")
    writes+=("$w"); floors+=("$f"); alls+=("$a"); all_kbs+=("$akb"); all_ratios+=("$(ratio "$a" "$f")")
  done
  local read_kb all_kb limit_kb
  read_kb=$(median "${read_kbs[@]}"); all_kb=$(median "${all_kbs[@]}")
  limit_kb=$(awk -v b="$(stat -c %s "$sql")" 'BEGIN { printf "%d", 1.5 * b / 1024 + 65536 }')
  echo "SQL $posts posts ($size_mb MB, $(wc -l < "$out/sqlsizes-$posts.txt") files written)"
  echo "  read: $(median "${reads[@]}")s ($(median "${ratios[@]}") x cat $(median "${cats[@]}")s, target <= 10), peak $((read_kb / 1024)) MB"
  echo "  floor: cat $(median "${cats[@]}")s + write files $(median "${writes[@]}")s = $(median "${floors[@]}")s"
  echo "  all formats + index: $(median "${alls[@]}")s ($(median "${all_ratios[@]}") x floor, target <= 2), peak $((all_kb / 1024)) MB (limit $((limit_kb / 1024)) MB)"
}

bench_window() {
  local items=$1 xml="$out/export-$1.xml"
  [ -f "$xml" ] || python3 bench/generate_exports.py wxr "$items" "$xml"
  local clis=() windows=() ratios=() c w
  for _ in $(seq "$runs"); do
    read -r c _ < <(time_once "$out/cli-$items" "$cli" --xml-path "$xml" --output-path "$out/cli-$items" \
        --set export_markdown=on --set export_json=on)
    read -r w _ < <(time_once "$out/win-$items" env QT_QPA_PLATFORM=offscreen build-bench/vellumark-window-run "$xml" "$out/win-$items")
    clis+=("$c"); windows+=("$w"); ratios+=("$(ratio "$w" "$c")")
  done
  echo "Window $items items: $(median "${windows[@]}")s through the window, $(median "${clis[@]}")s through the core alone ($(median "${ratios[@]}") x, target <= 1.30)"
}

# A slow image site: each answer comes after 100 ms. One round by default,
# as the run with one download at a time alone takes minutes
# (BENCH_IMAGE_RUNS sets the rounds).
bench_images() {
  local posts=$1 hosts="$out/image-hosts.txt" xml="$out/images-$1.xml" run=build-bench/vellumark-image-run
  rm -f "$hosts"
  build-bench/vellumark-image-server "$hosts" 100 &
  local server=$!
  for _ in $(seq 100); do [ -f "$hosts" ] && break; sleep 0.05; done
  python3 bench/generate_exports.py images "$posts" "$xml" "$hosts"
  local manys=() many_kbs=() ones=() one_kbs=() ratios=() m mkb o okb
  for _ in $(seq "${BENCH_IMAGE_RUNS:-1}"); do
    read -r m mkb < <(time_once "$out/img-many-$posts" "$run" "$xml" "$out/img-many-$posts" "$out/img-many-$posts.log")
    read -r o okb < <(time_once "$out/img-one-$posts" "$run" "$xml" "$out/img-one-$posts" "$out/img-one-$posts.log" one-at-a-time)
    manys+=("$m"); many_kbs+=("$mkb"); ones+=("$o"); one_kbs+=("$okb"); ratios+=("$(ratio "$o" "$m")")
  done
  kill "$server"
  # The same files with the same bytes, and the same log but for its times of day.
  local same=identical
  diff -r "$out/img-many-$posts" "$out/img-one-$posts" >/dev/null || same=DIFFERENT
  diff <(sed "s|^[0-9:]* - ||; s|$out/img-many-|OUT|" "$out/img-many-$posts.log") \
    <(sed "s|^[0-9:]* - ||; s|$out/img-one-|OUT|" "$out/img-one-$posts.log") >/dev/null || same=DIFFERENT
  local many_kb one_kb; many_kb=$(median "${many_kbs[@]}"); one_kb=$(median "${one_kbs[@]}")
  echo "Images: $posts posts, $((4 * posts)) distinct images + $posts repeats on 4 loopback hosts, 100 ms an answer, all formats"
  echo "  many at once: $(median "${manys[@]}")s, peak $((many_kb / 1024)) MB; one at a time: $(median "${ones[@]}")s, peak $((one_kb / 1024)) MB ($(median "${ratios[@]}") x faster, target >= 6); output $same"
}

for items in ${BENCH_WXR_SIZES-10000 50000}; do bench_wxr "$items"; done
for items in ${BENCH_WINDOW_SIZES-10000}; do bench_window "$items"; done
for posts in ${BENCH_SQL_SIZES-10000}; do bench_sql "$posts"; done
for posts in ${BENCH_IMAGE_POSTS-500}; do bench_images "$posts"; done
