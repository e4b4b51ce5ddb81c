-- Natures of operation (fiscal operation codes of invoices), with the ST/DIEF
-- operation codes used with and without tax.
CREATE TABLE orbex_mat.natureza_operacao (
  codigo_natureza_operacao numeric(10) NOT NULL PRIMARY KEY,
  descricao                varchar(100),
  operacao                 varchar(1),   -- 'E' incoming, 'S' outgoing
  tipo_natureza            varchar(2),   -- 'DE' within the state, 'FE' out of the state, 'EX' abroad
  operacao_st_dief         numeric(10),
  operacao_st_dief_sem     numeric(10)
);

-- The name under which the invoice screens show a nature; TIPO_NATUREZA 'EI' marks
-- natures of imports and exports.
ALTER TABLE orbex_mat.natureza_operacao ADD COLUMN IF NOT EXISTS nome varchar(100);

-- CFOP_COMBUSTIVEL 1: a nature of fuel invoices (its items need the product's ANP
-- code); REMESSA_FORMACAO_LOTE 1: a shipment for export lot formation.
ALTER TABLE orbex_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS cfop_combustivel      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric(1) DEFAULT 0;
