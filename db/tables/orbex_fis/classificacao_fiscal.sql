-- Fiscal classifications (NCM).
CREATE TABLE IF NOT EXISTS orbex_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric(10)  NOT NULL PRIMARY KEY,
  codigo_classificacao    varchar(10)  NOT NULL UNIQUE,
  descricao               varchar(400) NOT NULL
);
