#!/usr/bin/env bash
# Runs the accessibility tests in an X server of their own with an accessibility bus, so that
# Qt's bridge is live and passes on the events a screen reader hears: usage
# accessibility_bus_test.sh TESTS
set -euo pipefail
tests=$1

# shellcheck source=SCRIPTDIR/../support/xvfb-run-lib.sh
source "$(dirname "$0")/../support/xvfb-run-lib.sh"
# Qt's bridge forced on.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ORDALUNE_ACCESSIBILITY_BUS=1
status=0
atspi_run "$tests" || status=$?
exit $status
