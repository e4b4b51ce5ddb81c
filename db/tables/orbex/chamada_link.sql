-- Routine calls that another database of the plant makes in this one over a database
-- link: the far side inserts a row through its foreign table, in the remote session
-- that postgres_fdw holds for its transaction, and the trigger of this table
-- (db/routines/orbex/chamada_link.sql) runs the routine named by ROTINA with
-- PARAMETRO in that same session, so the call sees the transaction's uncommitted rows
-- and commits or rolls back with it. Only the routines of the trigger's fixed list
-- run; no row is ever kept.
CREATE TABLE IF NOT EXISTS orbex.chamada_link (
  rotina    varchar(100) NOT NULL,
  parametro numeric
);
