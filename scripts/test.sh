#!/usr/bin/env bash
# Everything the tests need on a fresh Debian machine, then the whole suite:
# packages, build, the private PostgreSQL server, the template databases (built by
# the suite's own fixture), every test in parallel, and the server stopped again.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"

"$ROOT/scripts/pg.sh" start
trap '"$ROOT/scripts/pg.sh" stop' EXIT
eval "$("$ROOT/scripts/pg.sh" env)"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "${ORBEX_JOBS:-$(nproc)}" --timeout 300 "$@"
