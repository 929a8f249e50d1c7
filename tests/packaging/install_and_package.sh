#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks where the files land,
# converts a fixture with the installed command line, then builds the
# Debian package.   install_and_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
for path in usr/lib/vellumark/vellumark usr/lib/vellumark/vellumark-cli usr/lib/vellumark/icon.ico \
            usr/lib/vellumark/logo.png usr/bin/vellumark usr/bin/vellumark-cli \
            usr/share/applications/vellumark.desktop usr/share/icons/hicolor/256x256/apps/vellumark.png; do
  [ -e "$stage/root/$path" ] || { echo "missing after install: $path"; exit 1; }
done
grep -qx 'Name=Vellumark' "$stage/root/usr/share/applications/vellumark.desktop"
grep -qx 'Categories=Utility;Office;' "$stage/root/usr/share/applications/vellumark.desktop"

"$stage/root/usr/bin/vellumark-cli" --quiet --xml-path "$source/tests/fixtures/wxr/basic.xml" \
  --output-path "$stage/out" >/dev/null
[ -f "$stage/out/hello-world.html" ] || { echo "the installed command line wrote nothing"; exit 1; }

(cd "$build" && cpack -G DEB -B "$stage/package" >/dev/null)
deb=$(ls "$stage"/package/vellumark_*.deb)
info=$(dpkg-deb -I "$deb")
contents=$(dpkg-deb -c "$deb")
grep -q 'Depends: .*libqt6widgets6' <<< "$info" || { echo "package declares no Qt dependency"; exit 1; }
grep -q 'Depends: .*libcurl4' <<< "$info" || { echo "package declares no libcurl dependency"; exit 1; }
grep -q './usr/lib/vellumark/vellumark-cli' <<< "$contents" || { echo "package lacks the command line"; exit 1; }
echo "installed layout, installed command line and package: ok"
