-- The slaughter-scale export of the plant's slaughter-floor system: a database user
-- of its own (named by the installation's setting, see the README) whose schema keeps
-- one row per company and slaughter date it has exported. This stand-in user cannot
-- log in: it has no password.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'escala_exportacao') THEN
    CREATE ROLE escala_exportacao LOGIN;
  END IF;
END $$;
CREATE SCHEMA IF NOT EXISTS escala_exportacao;
CREATE TABLE escala_exportacao.historico_exportacao_escala (
  id_historico     numeric(10)  NOT NULL PRIMARY KEY,
  data_abate       timestamp(0) NOT NULL,
  codigo_empresa   numeric(5)   NOT NULL,
  data_exportacao  timestamp(0) DEFAULT localtimestamp(0)
);
GRANT USAGE ON SCHEMA escala_exportacao TO orbex_user;
GRANT SELECT ON escala_exportacao.historico_exportacao_escala TO orbex_user;
