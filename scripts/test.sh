#!/usr/bin/env bash
# Everything the tests need on a fresh Debian machine, then the whole suite:
# packages, build, the private PostgreSQL server, the template databases (built by
# the suite's own fixture), every test in parallel, and the server stopped again.
#
# With ORBEX_SANITIZE set (address,undefined in CI) the suite runs on the sanitizer
# build in build-asan/: any memory error, undefined behaviour or leak fails it, with
# the suppressions of tests/sanitizers/lsan.supp for what libraries keep until exit.
# ORBEX_JOBS limits the parallel jobs (default: every processor).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -n "${ORBEX_SANITIZE:-}" ]; then
  BUILD=${ORBEX_BUILD_DIR:-$ROOT/build-asan}
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
else
  BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}
fi
export ORBEX_BUILD_DIR=$BUILD

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"

"$ROOT/scripts/pg.sh" start
trap '"$ROOT/scripts/pg.sh" stop' EXIT
eval "$("$ROOT/scripts/pg.sh" env)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "${ORBEX_JOBS:-$(nproc)}" --timeout 300 "$@"
