-- ICMS collection guides of the incoming invoices of a purchase order: the guide's
-- number and what it paid (value, freight, the guideline-price ICMS, fees and the
-- credit taken).
CREATE TABLE orbex_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado          numeric(10)   NOT NULL,
  sequencial_nota_entrada       numeric(12)   NOT NULL,
  codigo_natureza_operacao      numeric(7,3),
  numero_guia                   varchar(30),
  valor_pagamento               numeric(15,2) DEFAULT 0,
  frete                         numeric(15,2) DEFAULT 0,
  icms_pauta                    numeric(15,2) DEFAULT 0,
  taxa                          numeric(15,2) DEFAULT 0,
  aproveitamento                numeric(15,2) DEFAULT 0
);
CREATE INDEX ordem_compra_guia_rec_icms_ordem ON orbex_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_ordem_compra_guia_rec_icms;
