-- Session-private scratch rows behind the view ORBEX.CLAUSULA_IN (db/views).
--
-- Callers hand sets of keys to SQL through ORBEX.CLAUSULA_IN: clear a key, insert
-- the values under it, then "IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)".
-- The keys are fixed per screen, so two workstations using the same screen would
-- read and clear each other's rows if the rows were shared. Each row therefore
-- carries the session that wrote it, and the view shows only the own session's.
--
-- The functions below live here rather than under db/routines because the column
-- defaults of this table and of the other session-private tables need them at
-- creation time.

-- The server process of this connection and its start time: unlike the process id
-- alone, never the same for two connections, and nothing a client can set. It runs
-- as its owner because the activity view hides the start time of a login's own
-- process from the application role the login has switched to.
CREATE OR REPLACE FUNCTION orbex.processo_atual() RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT 'pid:' || pg_catalog.pg_backend_pid() || ':' ||
         pg_catalog.date_part('epoch', (SELECT a.backend_start
                                          FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a))
$$;

-- The identity of this database session: the setting "app.session_id" that the
-- data layer writes when it connects or adopts a connection; for a connection
-- that did not set it (psql, scripts), the server process (orbex.processo_atual).
CREATE OR REPLACE FUNCTION orbex.sessao_atual() RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(nullif(current_setting('app.session_id', true), ''), orbex.processo_atual())
$$;

CREATE TABLE orbex.clausula_in_sessao (
  sessao   varchar(80) DEFAULT orbex.sessao_atual() NOT NULL,
  -- The server process that wrote the row, to find rows of sessions that ended.
  pid      integer DEFAULT pg_backend_pid() NOT NULL,
  chave    numeric(10) NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX clausula_in_sessao_chave ON orbex.clausula_in_sessao (sessao, chave);

-- Rows of sessions that ended would stay forever, since only their own session
-- could clear them. Whenever a session-private table is cleared (a DELETE, the
-- callers' "clear the key before use"), this also removes
--  - rows written by a server process that no longer exists, and
--  - rows of this same server process under an earlier session identity (a
--    connection adopted again under a new identity can never reach them).
-- A server process id reused by a new connection only delays the removal: the
-- rows stay invisible to it because the view filters on the session identity.
-- The activity snapshot is cleared first so that a long transaction does not
-- take a connection started after its first look for a dead one.
CREATE OR REPLACE FUNCTION orbex.purga_sessoes_encerradas() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF pg_trigger_depth() > 1 THEN
    RETURN NULL;
  END IF;
  PERFORM pg_stat_clear_snapshot();
  EXECUTE format(
    'DELETE FROM %I.%I t
      WHERE (t.pid = pg_backend_pid() AND t.sessao <> orbex.sessao_atual())
         OR (t.pid <> pg_backend_pid()
             AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = t.pid))',
    TG_TABLE_SCHEMA, TG_TABLE_NAME);
  RETURN NULL;
END
$$;

CREATE TRIGGER clausula_in_sessao_purga AFTER DELETE ON orbex.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_sessoes_encerradas();
