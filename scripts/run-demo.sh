#!/usr/bin/env bash
# Everything the module needs on a fresh Debian machine, then the host program on
# the demo plant: packages, build, the private PostgreSQL server and the demo
# database (built once; ORBEX_REBUILD_DEMO=1 builds it again).
# Without a display the host runs on Qt's offscreen platform and says so.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh"
"$ROOT/scripts/pg.sh" start
eval "$("$ROOT/scripts/pg.sh" env)"

if [ "${ORBEX_REBUILD_DEMO:-0}" = 1 ] || ! psql -X -d postgres -Atc "select 1 from pg_database where datname = 'orbex_demo'" | grep -q 1; then
  "$ROOT/scripts/build-db.sh" orbex_demo --demo
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "sem tela disponível: o host roda na plataforma offscreen do Qt"
  export QT_QPA_PLATFORM=offscreen
fi
# The demo's logins: "operador" (the host's) and "supervisor" (a colleague); the
# re-authentication of the purchase orders asks for the operator's password.
echo "senhas dos usuários do demo (operador, supervisor): $PGPASSFILE"
exec "$BUILD/host/orbex_host" --database orbex_demo "$@"
