-- Bank returns of collection (see remessa.sql).
CREATE TABLE IF NOT EXISTS orbex_fin.retorno (
  sequencial_retorno        numeric(12) NOT NULL PRIMARY KEY,
  data_retorno              timestamp(0),
  codigo_banco              numeric(5),
  sequencial_conta_corrente numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_retorno;
