#!/usr/bin/env bash
# Configures and builds the project (Ninja, ccache when present): in build/, or, with
# ORBEX_SANITIZE set (e.g. address,undefined), the sanitizer build in build-asan/.
# ORBEX_BUILD_DIR chooses another folder, ORBEX_JOBS the number of parallel jobs.
# Usage: build.sh [TARGET...] (default: everything, the tests too)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SANITIZE=${ORBEX_SANITIZE:-}
if [ -n "$SANITIZE" ]; then
  BUILD=${ORBEX_BUILD_DIR:-$ROOT/build-asan}
else
  BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}
fi
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} \
  -DORBEX_SANITIZE="$SANITIZE" >/dev/null
cmake --build "$BUILD" -j "${ORBEX_JOBS:-$(nproc)}" ${1:+--target "$@"}
