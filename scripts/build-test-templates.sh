#!/usr/bin/env bash
# The two databases that test databases are cloned from: the stand-in plant
# with its reference rows, and the same with the demo plant.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/build-db.sh" orbex_test_template
"$ROOT/scripts/build-db.sh" orbex_test_demo_template --demo
