#!/usr/bin/env bash
# Everything the module needs on a fresh Debian machine, then the host program on
# the demo plant: packages, build, the private PostgreSQL server and the demo
# database (built once; ORBEX_REBUILD_DEMO=1 builds it again).
# Without a display the host runs on Qt's offscreen platform and says so.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ORBEX_BUILD_DIR:-$ROOT/build}

"$ROOT/scripts/install-deps.sh"
# Only what the demo runs: the host with its menu, the library and the stand-in
# services (scripts/test.sh builds the rest).
"$ROOT/scripts/build.sh" orbex_host faturamento orbex_edoc_manager orbex_demo_peers
"$ROOT/scripts/pg.sh" start
eval "$("$ROOT/scripts/pg.sh" env)"

# The demo plant with its far database orbex_demo_filial (the branch's own database,
# reached through the link FILIAL): built together, again when either is missing.
if [ "${ORBEX_REBUILD_DEMO:-0}" = 1 ] || [ "$(psql -X -d postgres -Atc "select count(*) from pg_database where datname in ('orbex_demo', 'orbex_demo_filial')")" != 2 ]; then
  "$ROOT/scripts/build-db.sh" orbex_demo --demo
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "sem tela disponível: o host roda na plataforma offscreen do Qt"
  export QT_QPA_PLATFORM=offscreen
fi
# The stand-in e-doc manager answers the registration lookups of the demo's company
# farmers and the console's requests for the demo's documents on the address its NF-e
# parameters name; it stops when the host exits.
# Its credentials travel through the environment, never on a command line.
MANAGER_PID=
PEERS_PID=
REGISTRO=$(mktemp)
DOCUMENTOS=$(mktemp)
trap '[ -n "$MANAGER_PID" ] && kill "$MANAGER_PID" 2>/dev/null; [ -n "$PEERS_PID" ] && kill "$PEERS_PID" 2>/dev/null; rm -f "$REGISTRO" "$DOCUMENTOS"' EXIT
PSQL_DEMO=(psql -X -q --no-psqlrc -d orbex_demo -At)
if IFS=$'\t' read -r EDOC_PORTA EDOC_USUARIO EDOC_SENHA < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select edoc_porta, edoc_usuario, edoc_senha from orbex_nfe.parametros where edoc_host = '127.0.0.1' order by codigo_empresa limit 1" 2>/dev/null) \
   && [ -n "$EDOC_PORTA" ]; then
  "${PSQL_DEMO[@]}" -F $'\t' -f "$ROOT/host/edoc_manager_cadastros.sql" > "$REGISTRO"
  "${PSQL_DEMO[@]}" -F $'\t' -f "$ROOT/host/edoc_manager_documentos.sql" > "$DOCUMENTOS"
  ORBEX_EDOC_USUARIO=$EDOC_USUARIO ORBEX_EDOC_SENHA=$EDOC_SENHA \
    "$BUILD/host/orbex_edoc_manager" --porta "$EDOC_PORTA" --cadastros "$REGISTRO" --documentos "$DOCUMENTOS" &
  MANAGER_PID=$!
  unset EDOC_SENHA
else
  echo "o banco orbex_demo não tem parâmetros NF-e do manager de demonstração (ORBEX_REBUILD_DEMO=1 o reconstrói)"
fi

# The stand-in outside services (the geo-monitoring, webhook, boleto, insurer's and postal-code services, the mail server) answer on the address
# of the demo's integration rows and write every request they receive into
# out/demo-peers (ORBEX_DEMO_PEERS_DIR); they stop when the host exits.
PEERS_DIR=${ORBEX_DEMO_PEERS_DIR:-$ROOT/out/demo-peers}
if IFS=$'\t' read -r SMGEO_URL SMGEO_USUARIO SMGEO_SENHA SMGEO_DOMINIO < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select url, usuario, senha, dominio from orbex_mat.integracao_api where nome = 'SMGEO' and url like 'http://127.0.0.1:%' order by id_integracao_api limit 1" 2>/dev/null) \
   && [ -n "$SMGEO_URL" ]; then
  SMGEO_PORTA=${SMGEO_URL#http://127.0.0.1:}
  SMGEO_PORTA=${SMGEO_PORTA%%/*}
  # The webhook service answers on the same port with the login of its own row.
  IFS=$'\t' read -r WEBHOOK_USUARIO WEBHOOK_SENHA < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select usuario, senha from orbex_mat.integracao_api where nome = 'TalvenorWebhooks' and url like 'http://127.0.0.1:%' order by id_integracao_api limit 1" 2>/dev/null) || true
  # The buyer's mail server of the demo company, when it points at this machine.
  EMAIL_PORTA=$("${PSQL_DEMO[@]}" -c \
     "select porta from orbex_fis.empresa where smtp = '127.0.0.1' and porta is not null order by codigo_empresa limit 1" 2>/dev/null) || true
  # They are also the boleto service of the account of remittance type "PM": its settings point here unless
  # set already, with a token drawn for this run (no token is kept anywhere).
  export ORBEX_PLUGBOLETO_URL=${ORBEX_PLUGBOLETO_URL:-http://127.0.0.1:$SMGEO_PORTA/plugboleto}
  export ORBEX_PLUGBOLETO_URL_DOWNLOAD=${ORBEX_PLUGBOLETO_URL_DOWNLOAD:-$ORBEX_PLUGBOLETO_URL}
  export ORBEX_PLUGBOLETO_TOKEN=${ORBEX_PLUGBOLETO_TOKEN:-$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')}
  export ORBEX_PLUGBOLETO_CNPJ=${ORBEX_PLUGBOLETO_CNPJ:-$("${PSQL_DEMO[@]}" -c \
     "select translate(cgc, './-', '') from orbex_fis.empresa where codigo_empresa = 1" 2>/dev/null)}
  # And the insurer's endorsement service, with the login of the demo insurer that uses it.
  export ORBEX_AVERBACAO_URL=${ORBEX_AVERBACAO_URL:-http://127.0.0.1:$SMGEO_PORTA/averbacao}
  # And the postal-code service, with the demo's own authentication values (the stand-in
  # checks no hash; a real plant's agreed values belong in its configuration file).
  export ORBEX_CEP_URL=${ORBEX_CEP_URL:-http://127.0.0.1:$SMGEO_PORTA/cep}
  export ORBEX_CEP_PREFIXO=${ORBEX_CEP_PREFIXO:-10} ORBEX_CEP_SUFIXO=${ORBEX_CEP_SUFIXO:-2026001} \
         ORBEX_CEP_CODIGO_SERVICO=${ORBEX_CEP_CODIGO_SERVICO:-1}
  IFS=$'\t' read -r SEGURADORA_USUARIO SEGURADORA_SENHA < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select usuario_web_service, senha_web_service from orbex_fis.seguradora where utiliza_web_service = 1 order by id_seguradora limit 1" 2>/dev/null) || true
  # The card checkout answers on the same port with the login of its own row.
  IFS=$'\t' read -r CIELO_USUARIO CIELO_SENHA < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select usuario, senha from orbex_mat.integracao_api where nome = 'CieloCheckout' and url like 'http://127.0.0.1:%' order by id_integracao_api limit 1" 2>/dev/null) || true
  # The trip-monitoring service answers on the same port with the login of the
  # company's sales parameters that point here.
  IFS=$'\t' read -r MONITORAMENTO_USUARIO MONITORAMENTO_SENHA < <("${PSQL_DEMO[@]}" -F $'\t' -c \
     "select web_service_usuario, web_service_senha from orbex_ven.parametros where web_service_url like 'http://127.0.0.1:%' order by codigo_empresa limit 1" 2>/dev/null) || true
  # The traceability documents go through the demo's traceability library beside the
  # host program (build/host/libDLLSafeTrace.so), which writes each call there.
  export ORBEX_DEMO_SAFETRACE_PASTA="$PEERS_DIR/safetrace"
  ORBEX_MONITORAMENTO_USUARIO=${MONITORAMENTO_USUARIO:-} ORBEX_MONITORAMENTO_SENHA=${MONITORAMENTO_SENHA:-} \
  ORBEX_SMGEO_USUARIO=$SMGEO_USUARIO ORBEX_SMGEO_SENHA=$SMGEO_SENHA ORBEX_SMGEO_DOMINIO=$SMGEO_DOMINIO \
  ORBEX_WEBHOOK_USUARIO=${WEBHOOK_USUARIO:-} ORBEX_WEBHOOK_SENHA=${WEBHOOK_SENHA:-} \
  ORBEX_AVERBACAO_USUARIO=${SEGURADORA_USUARIO:-} ORBEX_AVERBACAO_SENHA=${SEGURADORA_SENHA:-} \
  ORBEX_CIELO_USUARIO=${CIELO_USUARIO:-} ORBEX_CIELO_SENHA=${CIELO_SENHA:-} \
    "$BUILD/host/orbex_demo_peers" --porta "$SMGEO_PORTA" --pasta "$PEERS_DIR" ${EMAIL_PORTA:+--porta-email "$EMAIL_PORTA"} &
  PEERS_PID=$!
  unset SMGEO_SENHA WEBHOOK_SENHA SEGURADORA_SENHA CIELO_SENHA MONITORAMENTO_SENHA
else
  echo "o banco orbex_demo não tem a interface SMGEO de demonstração (ORBEX_REBUILD_DEMO=1 o reconstrói)"
fi

# The data source "EdocNFSe" of the NFS-e key-fix dialog, unless the workstation has its
# own ODBC configuration: the demo's stand-in of the manager's NFS-e table in the
# database orbex_demo_edoc, reached through the cluster's socket and password file.
if [ -z "${ODBCINI:-}" ]; then
  if ! psql -X -d postgres -Atc "select 1 from pg_database where datname = 'orbex_demo_edoc'" | grep -q 1; then
    psql -X -q -d postgres -c "create database orbex_demo_edoc"
  fi
  psql -X -q -d orbex_demo_edoc -f "$ROOT/host/edoc_manager_nfse.sql"
  ODBC_DIR="$ROOT/out/odbc"
  mkdir -p "$ODBC_DIR"
  printf '[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n' > "$ODBC_DIR/odbcinst.ini"
  printf '[EdocNFSe]\nDriver=PostgreSQL Unicode\nServername=%s\nPort=%s\nDatabase=orbex_demo_edoc\nUsername=operador\n' \
    "$PGHOST" "$PGPORT" > "$ODBC_DIR/odbc.ini"
  export ODBCSYSINI="$ODBC_DIR" ODBCINI="$ODBC_DIR/odbc.ini"
fi

# The folder of the demo's NF-e parameters (company 2 writes its text files there)
# and the freight system's folder of FRETENFE.TXT (ORBEX_PASTA_FRETE).
mkdir -p /tmp/orbex-demo/nfe
export ORBEX_PASTA_FRETE=${ORBEX_PASTA_FRETE:-$ROOT/out/frete}
mkdir -p "$ORBEX_PASTA_FRETE"

# The demo's logins: "operador" (the host's) and "supervisor" (a colleague); the
# re-authentication of the purchase orders asks for the operator's password.
echo "senhas dos usuários do demo (operador, supervisor): $PGPASSFILE"
"$BUILD/host/orbex_host" --database orbex_demo "$@"
