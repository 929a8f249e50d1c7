#!/usr/bin/env bash
# Fails when clang-format, with the checked-in .clang-format, would change a
# C++ file of the project. Run from the source folder.
set -euo pipefail
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp' '*.inc' '*.hpp.in')
else
  mapfile -t files < <(find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) -print)
fi
existing=()
for file in "${files[@]}"; do
  [ -f "$file" ] && existing+=("$file")
done
clang-format --dry-run --Werror "${existing[@]}"
echo "${#existing[@]} files keep their format"
