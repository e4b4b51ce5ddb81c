-- The plant's units (industrial sites) and the company each belongs to. DBLINK names
-- the database link (orbex.configura_link_banco) to the unit's own database, where its
-- slaughter records are kept; empty for a unit on this database.
CREATE TABLE IF NOT EXISTS orbex.unidade (
  id_unidade     numeric(10) NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5)  NOT NULL,
  descricao      varchar(60),
  dblink         varchar(30)
);
CREATE INDEX IF NOT EXISTS unidade_empresa ON orbex.unidade (codigo_empresa);
