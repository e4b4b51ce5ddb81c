-- Sales regions (the destination a trip names at the trip-monitoring service).
CREATE TABLE IF NOT EXISTS orbex_fin.regiao_venda (
  id_regiao_venda numeric(10)  NOT NULL PRIMARY KEY,
  descricao       varchar(100)
);
