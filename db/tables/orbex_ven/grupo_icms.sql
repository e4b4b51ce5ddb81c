-- ICMS groups: per nature of operation and destination region, the ICMS situation
-- a new invoice line starts with.
CREATE TABLE IF NOT EXISTS orbex_ven.grupo_icms (
  sequencial_grupo_icms numeric(10)  NOT NULL PRIMARY KEY,
  descricao             varchar(100) NOT NULL
);
