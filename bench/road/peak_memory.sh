#!/usr/bin/env bash
# Peak resident memory of the app over the road of a new user (the end-to-end test: the main menu, a
# new board, a catalogue picture dragged and turned, a styled affirmation, the board saved), with the
# whole catalogue loaded. Run from the project folder after building into build/.
set -euo pipefail
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QUENTARO_ASSETS=${QUENTARO_ASSETS:-$PWD/build/assets}
export QUENTARO_MODULES=${QUENTARO_MODULES:-$PWD/build}
/usr/bin/time -v build/tests/tst_road 2>&1 | grep -E "Maximum resident set size|Elapsed \(wall clock\)"
