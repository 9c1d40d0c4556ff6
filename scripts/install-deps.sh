#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ordalune need; with the
# argument "package" also those that building and checking the .deb needs, with "fuzz"
# those of the fuzz targets.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build make # g++ brings the sanitizers' runtimes (libasan8, libubsan1)
  qt6-base-dev qt6-qpa-plugins libfontconfig-dev
  libgtest-dev libbenchmark-dev libtsan2
  clang-format
  xvfb xdotool x11-utils icewm fonts-dejavu-core
  desktop-file-utils appstream
  dbus-daemon at-spi2-core
  valgrind
)
if [[ ${1:-} == package ]]; then
  packages+=(dpkg-dev file lintian)
fi
# `install-deps.sh fuzz`: also clang with its fuzzer, sanitizer and profile runtimes, and
# llvm's coverage tools.
if [[ "${1:-}" == fuzz ]]; then
  packages+=(clang-14 libclang-rt-14-dev llvm-14)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
