-- Advances paid to the farmer on a purchase order, each with its payable title.
-- DEDUZ_ACERTO 1: to be deducted from the settlement.
CREATE TABLE orbex_pec.adiantamento_compra_gado (
  id_adiantamento_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado        numeric(10)   NOT NULL,
  data                        timestamp(0),
  valor                       numeric(15,2) DEFAULT 0,
  -- 'COMPRA', 'ICMS COMPRA', ...
  tipo                        varchar(20),
  deduz_acerto                numeric(1)    DEFAULT 1,
  codigo_empenho              numeric(10),
  sequencial_titulo_pagar     numeric(12),
  usuario                     varchar(30),
  observacao                  varchar(4000)
);
CREATE INDEX adiantamento_compra_gado_ordem ON orbex_pec.adiantamento_compra_gado (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_adiantamento_compra_gado;
