-- The broker's commission rate of each cattle species under a commission type that pays per species.
CREATE TABLE orbex_pec.tipo_comissao_especie (
  id_tipo_comissao_especie numeric(10)  NOT NULL PRIMARY KEY,
  id_tipo_comissao         numeric(10)  NOT NULL,
  id_especie_gado          numeric(10)  NOT NULL,
  aliquota_comissao        numeric(9,4) NOT NULL,
  UNIQUE (id_tipo_comissao, id_especie_gado)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_tipo_comissao_especie;
