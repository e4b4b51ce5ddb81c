-- ORBEX.ORBEX_SESSION: the hand-over rows (NAME, C_VALUE, N_VALUE) as the host and
-- the module write and read them, showing and changing only the rows of the
-- connection's own server process (see db/tables/orbex/orbex_session_processo.sql).
-- The view reads the table with its owner's rights; the barrier keeps a caller's
-- functions from seeing rows of other processes before the filter applies.
CREATE VIEW orbex.orbex_session WITH (security_barrier) AS
  SELECT name, c_value, n_value
    FROM orbex.orbex_session_processo
   WHERE processo = orbex.processo_atual()
  WITH LOCAL CHECK OPTION;
