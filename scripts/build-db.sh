#!/usr/bin/env bash
# Builds a database of the stand-in plant from db/: schemas and extensions, then
# every table, routine and view file in name order, the reference rows and, with
# --demo, the demo plant. Usage: build-db.sh NAME [--demo]
# With --demo it also builds the demo's far database NAME_filial (the same stand-in
# with the rows of db/demo_filial: the Rio Verde branch's own database) and configures
# in NAME the database link FILIAL to it, which company 2's DBLINK names.
# The server must be running (scripts/pg.sh start).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
eval "$("$ROOT/scripts/pg.sh" env)"
NAME=${1:?uso: build-db.sh NOME [--demo]}
# The plant logins' passwords come from the cluster's password file (scripts/pg.sh).
[ -n "${PGPASSFILE:-}" ] && [ -r "$PGPASSFILE" ] || { echo "arquivo de senhas do servidor não encontrado; rode scripts/pg.sh start" >&2; exit 1; }
DEMO=${2:-}

PSQL=(psql -X -q -v ON_ERROR_STOP=1 --no-psqlrc)

# The server's clock (orafce's sysdate) must read the plant's local time, as the
# workstations do: the module compares the two at start-up.
TZ_NAME=${ORBEX_TIMEZONE:-$(cat /etc/timezone 2>/dev/null || true)}
[ -n "$TZ_NAME" ] || TZ_NAME=$(readlink /etc/localtime 2>/dev/null | sed 's|.*/zoneinfo/||')
[ -n "$TZ_NAME" ] || TZ_NAME=UTC

# Cluster-wide objects: the application role the module enables after connect,
# the logins of the plant's users (the demo's operator, and a buyer who works in one
# company only), and the session defaults that every database of the cluster
# (clones of the test template too) inherits.
"${PSQL[@]}" -d postgres <<'SQL'
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orbex_user') THEN
    CREATE ROLE orbex_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN NOINHERIT IN ROLE orbex_user;
  END IF;
  -- A second plant login: a colleague whose password is not the operator's.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'supervisor') THEN
    CREATE ROLE supervisor LOGIN NOINHERIT IN ROLE orbex_user;
  END IF;
  -- A login of company 1 only, whose rows and rights are not the operator's.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'jcarvalho') THEN
    CREATE ROLE jcarvalho LOGIN NOINHERIT IN ROLE orbex_user;
  END IF;
END $$;
ALTER ROLE ALL SET search_path = public, oracle;
ALTER ROLE ALL SET datestyle = 'ISO, DMY';
ALTER ROLE ALL SET intervalstyle = 'postgres';
ALTER ROLE ALL SET extra_float_digits = 1;
-- The module's statements are lists and totals read once: compiling them costs more
-- than it saves (a 10,000-order billing list took 0.45 s longer with it).
ALTER ROLE ALL SET jit = off;
SQL
# The passwords go through psql variables, never on a command line.
while IFS=: read -r _ _ _ login senha; do
  case $login in operador|supervisor|jcarvalho) ;; *) continue ;; esac
  senha=${senha//\'/\'\'}
  printf '\\set senha '"'"'%s'"'"'\nALTER ROLE %s PASSWORD :'"'"'senha'"'"';\n' "$senha" "$login" | "${PSQL[@]}" -d postgres
done < "$PGPASSFILE"
"${PSQL[@]}" -d postgres -c "ALTER ROLE ALL SET timezone = '$TZ_NAME'" -c "ALTER ROLE ALL SET orafce.timezone = '$TZ_NAME'"

"${PSQL[@]}" -d postgres -c "SET client_min_messages = warning" -c "DROP DATABASE IF EXISTS \"$NAME\" WITH (FORCE)" \
  -c "CREATE DATABASE \"$NAME\" TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"

files=("$ROOT/db/schemas.sql")
for kind in tables routines views seed; do
  while IFS= read -r f; do files+=("$f"); done < <(find "$ROOT/db/$kind" -name '*.sql' 2>/dev/null | LC_ALL=C sort)
done
files+=("$ROOT/db/grants.sql")
if [ "$DEMO" = "--demo" ]; then
  while IFS= read -r f; do files+=("$f"); done < <(find "$ROOT/db/demo" -name '*.sql' 2>/dev/null | LC_ALL=C sort)
fi
# The far side of the demo (built by the --demo build below).
if [ "$DEMO" = "--filial" ]; then
  while IFS= read -r f; do files+=("$f"); done < <(find "$ROOT/db/demo_filial" -name '*.sql' 2>/dev/null | LC_ALL=C sort)
fi

{
  echo "SET check_function_bodies = off;"
  echo "SET client_min_messages = warning;"
  for f in "${files[@]}"; do
    echo "\\echo $(basename "$f")"
    echo "\\ir $f"
  done
} | "${PSQL[@]}" -1 -d "$NAME" -o /dev/null >/dev/null
echo "banco $NAME construído a partir de db/ (${#files[@]} arquivos)"

# The demo's far database and the link FILIAL to it, as the administrator configures a
# link (db/routines/orbex/configura_link_banco.sql): the server, its login (the
# operator's, from the cluster's password file, through a psql variable), the far
# schema orbex_mat. Clones of NAME keep the link.
if [ "$DEMO" = "--demo" ]; then
  "$ROOT/scripts/build-db.sh" "${NAME}_filial" --filial
  senha=
  while IFS=: read -r _ _ _ login s; do
    if [ "$login" = operador ]; then senha=$s; fi
  done < "$PGPASSFILE"
  [ -n "$senha" ] || { echo "sem a senha de operador em $PGPASSFILE para o link FILIAL" >&2; exit 1; }
  senha=${senha//\'/\'\'}
  {
    printf '\\set senha '"'"'%s'"'"'\n' "$senha"
    cat <<'SQL'
SET client_min_messages = warning;
CALL orbex.configura_link_banco('FILIAL', :'host', :'porta', :'banco', '{}');
CREATE USER MAPPING FOR PUBLIC SERVER filial OPTIONS (user 'operador', password :'senha');
CALL orbex.configura_link_banco('FILIAL', :'host', :'porta', :'banco', '{orbex_mat}');
SQL
  } | "${PSQL[@]}" -d "$NAME" -v host="$PGHOST" -v porta="${PGPORT:-5432}" -v banco="${NAME}_filial"
  echo "link FILIAL de $NAME para ${NAME}_filial configurado"
  # The master database of the shipped-box transfer: the link MASTER, to the same far
  # database, over the schemas whose orders, boxes and routine calls the transfer reaches.
  {
    printf '\\set senha '"'"'%s'"'"'\n' "$senha"
    cat <<'SQL'
SET client_min_messages = warning;
CALL orbex.configura_link_banco('MASTER', :'host', :'porta', :'banco', '{}');
CREATE USER MAPPING FOR PUBLIC SERVER master OPTIONS (user 'operador', password :'senha');
CALL orbex.configura_link_banco('MASTER', :'host', :'porta', :'banco', '{orbex,orbex_ven,orbex_fin}', true);
SQL
  } | "${PSQL[@]}" -d "$NAME" -v host="$PGHOST" -v porta="${PGPORT:-5432}" -v banco="${NAME}_filial"
  unset senha
  echo "link MASTER de $NAME para ${NAME}_filial configurado"
fi
