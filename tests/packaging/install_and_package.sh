#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks where the files land and
# that the manifest lists every one, converts a fixture with the installed
# command line, then builds the two Debian packages and checks their contents,
# dependencies, sizes and programs, with lintian when it is installed.
#   install_and_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
stage=$(mktemp -d)

# Installing and packaging rewrite the build's manifests; the developer's own
# (the record of a real install, used to uninstall) are put back afterwards.
mkdir "$stage/manifests"
cp -p "$build"/install_manifest*.txt "$stage/manifests/" 2>/dev/null || true
restore() {
  rm -f "$build"/install_manifest*.txt
  cp -p "$stage"/manifests/* "$build/" 2>/dev/null || true
  rm -rf "$stage"
}
trap restore EXIT
fail() { echo "$*"; exit 1; }

# --- cmake --install ---------------------------------------------------------
root=$stage/root
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
for path in usr/lib/vellumark/vellumark usr/lib/vellumark/vellumark-cli usr/lib/vellumark/icon.ico \
            usr/lib/vellumark/logo.png usr/bin/vellumark usr/bin/vellumark-cli \
            usr/share/applications/vellumark.desktop usr/share/icons/hicolor/256x256/apps/vellumark.png \
            usr/share/man/man1/vellumark.1.gz usr/share/man/man1/vellumark-cli.1.gz; do
  [ -e "$root/$path" ] || fail "missing after install: $path"
done
for program in vellumark vellumark-cli; do
  [ "$(readlink "$root/usr/bin/$program")" = "../lib/vellumark/$program" ] ||
    fail "usr/bin/$program is not a relative link to the program"
  for doc in copyright changelog.Debian.gz; do
    [ -f "$root/usr/share/doc/$program/$doc" ] || fail "missing after install: usr/share/doc/$program/$doc"
  done
  # Each page names its own program and keeps none of the other page's lines.
  page=$(gzip -dc "$root/usr/share/man/man1/$program.1.gz")
  grep -qx "$program \\\\- .*" <<< "$page" || fail "$program.1 does not name $program"
  ! grep -q '^\[\(cli\|window\)\]' <<< "$page" || fail "$program.1 keeps the template's marks"
done

# The manifest lists exactly what was installed: files and links alike.
diff <(cd "$root" && find . ! -type d | sed 's|^\.||' | sort) <(sort "$build/install_manifest.txt") ||
  fail "install_manifest.txt differs from the installed files (< installed, > listed)"

desktop=$root/usr/share/applications/vellumark.desktop
grep -qx 'Name=Vellumark' "$desktop"
grep -q '^Keywords=.*WordPress' "$desktop" || fail "the desktop entry has no keywords"
main_categories=$(grep '^Categories=' "$desktop" | tr '=;' '\n\n' |
  grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)
[ "$main_categories" = 1 ] || fail "the desktop entry names $main_categories main categories, not one"

# The copyright file carries LICENSE's terms, as the machine-readable format
# writes them.
copyright=$root/usr/share/doc/vellumark-cli/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
diff <(sed -n '/^ Permission/,$p' "$copyright" | sed 's/^ //; s/^\.$//') \
     <(sed -n '/^Permission/,$p' "$source/LICENSE") || fail "the copyright file does not carry LICENSE's terms"

"$root/usr/bin/vellumark-cli" --quiet --xml-path "$source/tests/fixtures/wxr/basic.xml" \
  --output-path "$stage/out" >/dev/null
[ -f "$stage/out/hello-world.html" ] || fail "the installed command line wrote nothing"

# --- the Debian packages -----------------------------------------------------
(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
cli_deb=$(ls "$stage"/package/vellumark-cli_*.deb)
window_deb=$(ls "$stage"/package/vellumark_*.deb)
files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $6 }' | sort; }

cli_files=$(files_of "$cli_deb")
window_files=$(files_of "$window_deb")
for path in ./usr/lib/vellumark/vellumark-cli ./usr/bin/vellumark-cli ./usr/share/man/man1/vellumark-cli.1.gz \
            ./usr/share/doc/vellumark-cli/copyright ./usr/share/doc/vellumark-cli/changelog.Debian.gz; do
  grep -qx "$path" <<< "$cli_files" || fail "vellumark-cli lacks $path"
done
for path in ./usr/lib/vellumark/vellumark ./usr/lib/vellumark/icon.ico ./usr/lib/vellumark/logo.png \
            ./usr/bin/vellumark ./usr/share/applications/vellumark.desktop ./usr/share/man/man1/vellumark.1.gz \
            ./usr/share/doc/vellumark/copyright ./usr/share/doc/vellumark/changelog.Debian.gz; do
  grep -qx "$path" <<< "$window_files" || fail "vellumark lacks $path"
done
shared=$(comm -12 <(echo "$cli_files") <(echo "$window_files"))
[ -z "$shared" ] || fail "both packages hold: $shared"

cli_depends=$(dpkg-deb -f "$cli_deb" Depends)
window_depends=$(dpkg-deb -f "$window_deb" Depends)
! grep -qiE '(^|[ ,])(lib)?qt6' <<< "$cli_depends" || fail "vellumark-cli depends on Qt: $cli_depends"
grep -q 'libcurl4' <<< "$cli_depends" || fail "vellumark-cli declares no libcurl dependency"
grep -q "vellumark-cli (= $(dpkg-deb -f "$cli_deb" Version))" <<< "$window_depends" ||
  fail "vellumark does not depend on this vellumark-cli: $window_depends"
grep -q 'libqt6widgets6' <<< "$window_depends" || fail "vellumark declares no Qt dependency"

for deb in "$cli_deb" "$window_deb"; do
  name=$(dpkg-deb -f "$deb" Package)
  # Installed-Size as dpkg-gencontrol counts it: KiB per file rounded up, one
  # for each directory and link.
  counted=$(dpkg-deb -c "$deb" | awk '{ if ($1 ~ /^[dl]/) n += 1; else n += int(($3 + 1023) / 1024) } END { print n }')
  [ "$(dpkg-deb -f "$deb" Installed-Size)" = "$counted" ] ||
    fail "$name claims Installed-Size $(dpkg-deb -f "$deb" Installed-Size), holds $counted KiB"
  [ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "$name has no long description"

  # The programs are stripped and hardened.
  dpkg-deb -x "$deb" "$stage/$name"
  program=$stage/$name/usr/lib/vellumark/$name
  file -L "$program" | grep -q 'pie executable.*, stripped' || fail "$name: not a stripped PIE program"
  dynamic=$(readelf -d "$program")
  segments=$(readelf -lW "$program")
  symbols=$(readelf -sW --dyn-syms "$program")
  grep -q 'BIND_NOW' <<< "$dynamic" || fail "$name: not linked with -z now"
  grep -q 'GNU_RELRO' <<< "$segments" || fail "$name: not linked with -z relro"
  grep -q '__stack_chk_fail' <<< "$symbols" || fail "$name: no stack protector"
  grep -qE '__[a-z0-9_]+_chk@' <<< "$symbols" || fail "$name: no fortified calls"
done

if command -v lintian >/dev/null; then
  report=$(lintian --no-tag-display-limit "$cli_deb" "$window_deb" 2>&1 || true)
  ! grep -E '^[EW]: ' <<< "$report" || fail "lintian reports errors or warnings"
fi
echo "installed layout, manifest, installed command line and both packages: ok"
