#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ordalune need; with the
# argument "package" also those that building and checking the .deb needs, with "fuzz"
# the clang of the fuzz preset with its fuzzer, sanitizer and profile runtimes and llvm's
# coverage tools, with "reproducible" what building the .deb twice and comparing needs:
# reprotest with faketime and disorderfs for its time and file order variations, and
# diffoscope-minimal, which says what differs. Quiet and quick when everything is there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  g++ cmake ninja-build make # g++ brings the sanitizers' runtimes (libasan8, libubsan1)
  qt6-base-dev qt6-qpa-plugins libfontconfig-dev
  # lupdate and lrelease, CMake's LinguistTools package for them, the toolkit's own
  # translations (its box buttons), and gettext for the desktop entry's and metainfo's
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext
  qt6-wayland # the no-display test's Wayland start with no compositor
  libgtest-dev libbenchmark-dev libtsan2
  clang-format
  # openbox: a second window manager for the real-window tests, with thinner frames than
  # IceWM's and no panel
  xvfb xdotool x11-utils icewm openbox fonts-dejavu-core
  # Chinese, Japanese and Korean in their own forms, for the tests that measure and show them
  # (the game itself names the faces but does not need them)
  fonts-noto-cjk
  desktop-file-utils appstream
  dbus-daemon at-spi2-core
  # what a listener hears, from the screen reader itself: Orca, and speech-dispatcher, whose
  # dummy output makes no sound; the tests only, not the game
  orca speech-dispatcher
  locales # the locales that the language tests start the game under, generated below
  valgrind
  gdb procps # a start under a debugger; ps and pgrep for the tests that watch processes
)
for extra in "$@"; do
  case $extra in
  package) packages+=(dpkg-dev file lintian) ;;
  reproducible) packages+=(reprotest faketime disorderfs diffoscope-minimal) ;;
  fuzz)
    clang=$(sed -n 's/.*"ORDALUNE_CLANG_VERSION": *"\([0-9]*\)".*/\1/p' CMakePresets.json)
    packages+=("clang-$clang" "libclang-rt-$clang-dev" "llvm-$clang")
    ;;
  *)
    echo "usage: $0 [package] [fuzz] [reproducible]" >&2
    exit 2
    ;;
  esac
done

# The game chooses its language from the C library's messages locale, which is C where the
# locale named is not generated; under Turkish, whose case rules take i to a dotted capital,
# nothing of the choice may change case.
locales=(de_DE en_GB fr_FR ja_JP pt_PT ru_RU sv_SE tr_TR)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
have=$(locale -a 2>/dev/null || true)
missing_locales=()
for l in "${locales[@]}"; do
  grep -qx "$l.utf8" <<<"$have" || missing_locales+=("$l")
done
[[ ${#missing[@]} -eq 0 && ${#missing_locales[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  "${apt[@]}" update -q
  "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi
for l in "${missing_locales[@]}"; do
  echo "Generating the locale $l.UTF-8"
  "${sudo[@]}" localedef -i "$l" -c -f UTF-8 "$l.UTF-8"
done
