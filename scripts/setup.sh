#!/usr/bin/env bash
# Installs whatever Debian packages are missing, then configures and builds
# into build/. Safe to run again: it installs nothing when all is there and
# rebuilds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config git
          qt6-base-dev libexpat1-dev libpcre2-dev libcurl4-openssl-dev libidn2-dev libssl-dev
          libxxhash-dev libxml2-dev libgtest-dev libcmark-gfm-dev libcmark-gfm-extensions-dev
          libyaml-cpp-dev ca-certificates openssl python3 xvfb xauth
          dpkg-dev file clang-format lintian)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# CI builds with warnings as errors; a developer's build only shows them.
werror=OFF
[ -n "${CI:-}" ] && werror=ON
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLUMARK_WERROR=$werror >/dev/null
fi
cmake --build build -j "$(nproc)"
