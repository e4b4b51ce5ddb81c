-- Rows through which the host hands the module its connection parameters: the
-- rows meant for this module are named "*BDE*" followed by the parameter's name,
-- ordered by N_VALUE. The host writes them on its connection; the module reads and
-- deletes them through the same connection, which the host hands it.
--
-- The rows hold the user's password while they wait, and two workstations start
-- at the same time: each row therefore belongs to the server process that wrote it
-- (orbex.processo_atual, which a client cannot set), and the view ORBEX.ORBEX_SESSION
-- (db/views) shows and changes only the rows of the own process. This table is
-- reached only through the view: no login or role is granted it (db/grants.sql).
CREATE TABLE orbex.orbex_session_processo (
  processo varchar(80) DEFAULT orbex.processo_atual() NOT NULL,
  -- The server process that wrote the row, to find rows of processes that ended.
  pid      integer DEFAULT pg_backend_pid() NOT NULL,
  name     varchar(200) NOT NULL,
  c_value  varchar(4000),
  n_value  numeric
);
CREATE INDEX orbex_session_processo_name ON orbex.orbex_session_processo (processo, name);

-- Rows left by a connection that ended before the module read them (a host that
-- failed to load it) would keep a password forever. Every delete also removes the
-- rows of server processes that no longer exist, and rows of this process id left
-- by an earlier process. It runs as the table's owner, since nobody else may touch
-- the table directly.
CREATE OR REPLACE FUNCTION orbex.purga_processos_encerrados() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF pg_trigger_depth() > 1 THEN
    RETURN NULL;
  END IF;
  PERFORM pg_stat_clear_snapshot();
  DELETE FROM orbex.orbex_session_processo t
   WHERE (t.pid = pg_backend_pid() AND t.processo <> orbex.processo_atual())
      OR (t.pid <> pg_backend_pid()
          AND NOT EXISTS (SELECT 1 FROM pg_stat_activity a WHERE a.pid = t.pid));
  RETURN NULL;
END
$$;

CREATE TRIGGER orbex_session_processo_purga AFTER DELETE ON orbex.orbex_session_processo
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_processos_encerrados();
