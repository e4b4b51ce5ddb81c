-- Items of a cattle purchase order, one per species bought: heads, average
-- weight per head and the price in the company's purchase unit (with the unit
-- "@" the average weight is in arrobas of carcass, so weight x price x heads
-- is the item's value). SITUACAO is the price situation: O ok, L released,
-- A waiting for release, PO price ok, DM within margin, AM above margin.
CREATE TABLE orbex_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado      numeric(10)   NOT NULL,
  id_especie_gado           numeric(10),
  id_raca                   numeric(10),
  quantidade                numeric(10),
  peso_medio                numeric(15,4),
  valor_arroba              numeric(15,4),
  valor_pauta               numeric(15,2),
  forma_pagamento           varchar(2),     -- 'VI' cash, 'PR' term
  situacao                  varchar(2),
  aliquota_comissao         numeric(9,4),
  id_de_classificacao       numeric(10),    -- weighing classifications of the item
  id_para_classificacao     numeric(10),
  observacao                varchar(4000),
  justificativa             varchar(4000),
  usuario_criacao           varchar(30),
  data_criacao              timestamp(0)
);
CREATE INDEX item_ordem_compra_gado_ordem ON orbex_pec.item_ordem_compra_gado (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_ordem_compra_gado;
