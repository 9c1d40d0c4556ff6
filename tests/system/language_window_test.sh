#!/usr/bin/env bash
# The real game in a player's language, in an X server of its own with an accessibility
# bus: usage language_window_test.sh DRIVER GAME LANGUAGE.
set -euo pipefail
driver=$1 game=$2 language=$3

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
status=0
QT_QPA_PLATFORM=xcb atspi_run "$driver" "$game" "$language" || status=$?
exit $status
