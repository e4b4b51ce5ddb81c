-- The state's price list of cattle per species, with the ICMS discount it allows.
CREATE TABLE IF NOT EXISTS orbex_pec.pauta_compra_gado (
  id_pauta_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  uf                   varchar(2)    NOT NULL,
  id_especie_gado      numeric(10)   NOT NULL,
  valor                numeric(15,2) DEFAULT 0,
  desconto_icms        numeric(9,4)  DEFAULT 0,
  data_inicio          timestamp(0)
);
CREATE INDEX pauta_compra_gado_uf_especie ON orbex_pec.pauta_compra_gado (uf, id_especie_gado);
