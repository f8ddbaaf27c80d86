#!/usr/bin/env bash
# Sets up a Debian 12 machine for Tavrin, builds it, then starts the editor
# (no argument) or runs every test ("test"). Safe to run again: only what is
# missing is installed and only what changed is rebuilt.
set -euo pipefail
cd "$(dirname "$0")"

# fonts-liberation2: the face the windows ask for first, so that they look the
# same whatever other fonts the machine has.
packages=(qt6-base-dev cmake g++ ninja-build fonts-liberation2)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build() { # <folder> <cmake options>...
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$folder"
}

case "${1:-run}" in
  run)
    build build
    exec build/bin/tavrin
    ;;
  test)
    build build
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
    build build-sanitize -DTAVRIN_SANITIZE=ON
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 [test]" >&2
    exit 2
    ;;
esac
