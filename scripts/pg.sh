#!/usr/bin/env bash
# The project's private PostgreSQL 15 server: a cluster of its own, reached only
# through a Unix socket in a folder of the project's (never the system's default
# cluster, socket or port). Usage: pg.sh start|stop|status|env
#
# `source scripts/pg.sh env` (or `eval "$(scripts/pg.sh env)"`) exports PGHOST,
# PGPORT and PGUSER for clients.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=${PGBIN:-$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || true)}
[ -n "$PGBIN" ] || { echo "PostgreSQL 15 não encontrado; rode scripts/install-deps.sh" >&2; exit 1; }

# The server refuses to run as root, so root runs it as the postgres account;
# an ordinary user runs it as himself.
if [ "$(id -u)" -eq 0 ]; then RUNAS=postgres; else RUNAS=$(id -un); fi

runas() {
  if [ "$(id -un)" = "$RUNAS" ]; then "$@"; else runuser -u "$RUNAS" -- "$@"; fi
}

# The cluster lives in the project's folder when the server's account can reach
# it; a clone under a private home (root's, say) falls back to a folder of the
# project's own under /tmp, named after the clone's path.
BASE="$ROOT/.pg"
if ! runas test -x "$ROOT" 2>/dev/null; then
  BASE="/tmp/orbex-pg-$(echo -n "$ROOT" | md5sum | cut -c1-12)"
fi
PGDATA_DIR="$BASE/data"
SOCKET_DIR="$BASE/run"
PORT=${ORBEX_PGPORT:-5432}
SUPERUSER=postgres

print_env() {
  echo "export PGHOST='$SOCKET_DIR' PGPORT='$PORT' PGUSER='$SUPERUSER'"
}

is_running() {
  runas "$PGBIN/pg_ctl" -D "$PGDATA_DIR" status >/dev/null 2>&1
}

start() {
  mkdir -p "$BASE"
  if [ "$RUNAS" != "$(id -un)" ]; then chown "$RUNAS" "$BASE"; fi
  if [ ! -s "$PGDATA_DIR/PG_VERSION" ]; then
    runas "$PGBIN/initdb" -D "$PGDATA_DIR" -U "$SUPERUSER" --auth=trust -E UTF8 \
      --locale=C.UTF-8 >/dev/null
  fi
  runas mkdir -p "$SOCKET_DIR"
  runas chmod 700 "$SOCKET_DIR"
  if is_running; then
    echo "servidor PostgreSQL já em execução em $SOCKET_DIR (reaproveitado)"
    return 0
  fi
  # A server that died leaves its pid file behind; pg_ctl handles a stale one.
  runas "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -l "$BASE/server.log" -w -t 60 start -o \
    "-c listen_addresses='' -c unix_socket_directories='$SOCKET_DIR' -p $PORT \
     -c max_connections=300 -c fsync=off -c synchronous_commit=off \
     -c full_page_writes=off -c shared_buffers=256MB" >/dev/null
  echo "servidor PostgreSQL iniciado em $SOCKET_DIR"
}

stop() {
  if is_running; then
    runas "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -m fast -w stop >/dev/null
    echo "servidor PostgreSQL parado"
  fi
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  status) if is_running; then echo running; else echo stopped; exit 3; fi ;;
  env) print_env ;;
  *) echo "uso: $0 start|stop|status|env" >&2; exit 2 ;;
esac
