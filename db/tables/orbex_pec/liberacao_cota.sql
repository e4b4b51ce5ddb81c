-- A price released above the quota for one order, species and payment form on a quota date.
CREATE TABLE orbex_pec.liberacao_cota (
  id_liberacao_cota     numeric(10)   NOT NULL PRIMARY KEY,
  codigo_empresa        numeric(5)    NOT NULL,
  id_ordem_compra_gado  numeric(10)   NOT NULL,
  id_especie_gado       numeric(10)   NOT NULL,
  forma_pagamento       varchar(2)    NOT NULL,   -- 'VI' cash, 'PR' term
  data_vencimento       timestamp(0)  NOT NULL,
  valor_arroba_liberado numeric(15,4) NOT NULL,
  usuario_liberacao     varchar(30),
  data_liberacao        timestamp(0)
);
CREATE INDEX liberacao_cota_ordem ON orbex_pec.liberacao_cota (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_liberacao_cota;
