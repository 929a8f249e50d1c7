#!/usr/bin/env bash
# Fails when a file includes a header of a folder above its own (or beside it
# on the same row), or a library header its folder may not use. The rows:
#   base < model < readers, writers < conversion < ui < app
# tests/X follows the rules of X, except that tests may use any library.
# Run from the source folder.
set -euo pipefail

folders=(base model readers writers conversion ui app)
dirs=()
for folder in "${folders[@]}"; do
  for dir in "$folder" "tests/$folder"; do
    [ -d "$dir" ] && dirs+=("$dir")
  done
done

grep -rnE '^\s*#\s*include' "${dirs[@]}" --include='*.cpp' --include='*.hpp' --include='*.inc' --include='*.in' |
awk '
BEGIN {
  rank["base"] = 0; rank["model"] = 1; rank["readers"] = 2; rank["writers"] = 2
  rank["conversion"] = 3; rank["ui"] = 4; rank["app"] = 5
  # Library headers, and the one folder whose row may use them.
  owner["pcre2.h"] = "base"; owner["xxhash.h"] = "base"; owner["expat.h"] = "readers"
  owner["curl/"] = "writers"; owner["openssl/"] = "writers"; owner["idn2.h"] = "writers"
  owner["libxml/"] = "writers"
}
{
  split($0, where, ":")
  file = where[1]
  in_tests = file ~ /^tests\//
  folder = file
  sub(/^tests\//, "", folder)
  sub(/\/.*/, "", folder)
  if (match($0, /#include "[a-z_]+\//)) {
    header = substr($0, RSTART + 10, RLENGTH - 11)
    if ((header in rank) && header != folder && rank[header] >= rank[folder]) {
      print "upward include: " $0; failures++
    }
  }
  if (match($0, /#include <[^>]+>/)) {
    system_header = substr($0, RSTART + 10, RLENGTH - 11)
    if (system_header ~ /^Q/ && rank[folder] < rank["ui"]) {
      print "Qt below ui/: " $0; failures++
    }
    for (library in owner) {
      if (!in_tests && index(system_header, library) == 1 && folder != owner[library]) {
        print system_header " outside " owner[library] "/: " $0; failures++
      }
    }
  }
}
END {
  if (failures > 0) { print failures " include(s) break the layout"; exit 1 }
  print "includes point down"
}'
