-- The state's reference prices of cattle (the "pauta"), per state and species.
CREATE TABLE orbex_pec.pauta_compra_gado (
  id_pauta_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  uf                   varchar(2)    NOT NULL,
  id_especie_gado      numeric(10)   NOT NULL,
  valor                numeric(15,4) NOT NULL
);
CREATE INDEX pauta_compra_gado_uf_especie ON orbex_pec.pauta_compra_gado (uf, id_especie_gado);
