#!/usr/bin/env bash
# The project's private PostgreSQL 15 server: a cluster of its own, reached only
# through a Unix socket in a folder of the project's (never the system's default
# cluster, socket or port). Usage: pg.sh start|stop|status|env
#
# `source scripts/pg.sh env` (or `eval "$(scripts/pg.sh env)"`) exports PGHOST,
# PGPORT, PGUSER and PGPASSFILE for clients.
#
# The superuser that builds the databases logs in through the socket without a
# password; every other login (the plant's users) must give its password, so that
# the module's re-authentication really checks one. The plant users' passwords
# are ORBEX_SENHA_OPERADOR, ORBEX_SENHA_SUPERVISOR and ORBEX_SENHA_JCARVALHO when set, otherwise drawn at
# random when the cluster is first started; they are kept in the cluster's
# password file (`pgpass`, readable by its owner only), which the clients read
# through PGPASSFILE and scripts/build-db.sh gives to the roles.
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
PASSFILE="$BASE/pgpass"

print_env() {
  echo "export PGHOST='$SOCKET_DIR' PGPORT='$PORT' PGUSER='$SUPERUSER' PGPASSFILE='$PASSFILE'"
}

random_password() {
  head -c 18 /dev/urandom | base64 | tr -d '/+=' | cut -c1-20
}

# One line per plant login; a setting given replaces the login's line.
write_passfile() {
  local user value line
  umask 077
  touch "$PASSFILE"
  chmod 600 "$PASSFILE"
  for user in operador supervisor jcarvalho; do
    case $user in
      operador) value=${ORBEX_SENHA_OPERADOR:-} ;;
      supervisor) value=${ORBEX_SENHA_SUPERVISOR:-} ;;
      jcarvalho) value=${ORBEX_SENHA_JCARVALHO:-} ;;
    esac
    line=$(grep "^\*:\*:\*:$user:" "$PASSFILE" || true)
    case $value in *:*|*\\*) echo "a senha de $user não pode conter ':' nem '\\'" >&2; exit 1 ;; esac
    if [ -n "$value" ] || [ -z "$line" ]; then
      [ -n "$value" ] || value=$(random_password)
      grep -v "^\*:\*:\*:$user:" "$PASSFILE" > "$PASSFILE.new" || true
      printf '*:*:*:%s:%s\n' "$user" "$value" >> "$PASSFILE.new"
      mv "$PASSFILE.new" "$PASSFILE"
    fi
  done
}

write_hba() {
  runas tee "$PGDATA_DIR/pg_hba.conf" >/dev/null <<HBA
# Only the Unix socket of the project's folder: the superuser without a password,
# every other login with its password.
local all $SUPERUSER trust
local all all scram-sha-256
HBA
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
  write_passfile
  write_hba
  if is_running; then
    runas "$PGBIN/pg_ctl" -D "$PGDATA_DIR" reload >/dev/null
    echo "servidor PostgreSQL já em execução em $SOCKET_DIR (reaproveitado)"
    return 0
  fi
  # A server that died leaves its pid file behind; pg_ctl handles a stale one.
  runas "$PGBIN/pg_ctl" -D "$PGDATA_DIR" -l "$BASE/server.log" -w -t 60 start -o \
    "-c listen_addresses='' -c unix_socket_directories='$SOCKET_DIR' -p $PORT \
     -c max_connections=300 -c fsync=off -c synchronous_commit=off \
     -c full_page_writes=off -c shared_buffers=256MB -c password_encryption=scram-sha-256" >/dev/null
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
