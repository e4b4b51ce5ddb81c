-- The company's daily purchase quota: the cash and term prices allowed per species and state.
CREATE TABLE orbex_pec.cota_compra_gado (
  id_cota_compra_gado numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa      numeric(5)   NOT NULL,
  data                timestamp(0) NOT NULL
);
CREATE INDEX cota_compra_gado_data ON orbex_pec.cota_compra_gado (codigo_empresa, data);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_cota_compra_gado;

CREATE TABLE orbex_pec.item_cota_compra_gado (
  id_item_cota_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  id_cota_compra_gado      numeric(10)   NOT NULL,
  id_especie_gado          numeric(10)   NOT NULL,
  uf                       varchar(2)    NOT NULL,
  preco_avista             numeric(15,4) DEFAULT 0,
  preco_aprazo             numeric(15,4) DEFAULT 0
);
CREATE INDEX item_cota_compra_gado_cota ON orbex_pec.item_cota_compra_gado (id_cota_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_cota_compra_gado;
