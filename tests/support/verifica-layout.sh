#!/usr/bin/env bash
# The layout check of one picture program: runs it offscreen on a clone of the demo
# template (built by the db_templates fixture) into a scratch folder; every window it
# saves is checked, and the program fails on any breach (written on standard error).
# The offscreen screen is a plant workstation's (tela-planta.json: 1280 × 1024 at 96
# dots an inch), so that maximised windows open at the size their users see.
#   verifica-layout.sh PROGRAM
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
PROGRAMA=$1
[ -n "${PGHOST:-}" ] || eval "$("$ROOT/scripts/pg.sh" env)"
BANCO="layout_$$_$(basename "$PROGRAMA")"
PASTA=$(mktemp -d)
trap 'dropdb --if-exists "$BANCO" 2>/dev/null || true; rm -rf "$PASTA"' EXIT
createdb -T orbex_test_demo_template "$BANCO"
QT_QPA_PLATFORM="offscreen:configfile=$ROOT/tests/support/tela-planta.json" "$PROGRAMA" "$BANCO" "$PASTA" >/dev/null
