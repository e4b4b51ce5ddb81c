-- Cost objects an account may be charged with.
CREATE TABLE IF NOT EXISTS orbex_fis.conta_contabil_objeto_custo (
  id_conta_contabil   numeric(10) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  PRIMARY KEY (id_conta_contabil, codigo_objeto_custo)
);
