-- Tax types: 1 ICMS, 2 IPI, 3 PIS, 4 COFINS and 11 ICMS ST are written by the
-- generation when the company issues NF-e; 5 and 6 carry a typed value; 7 is
-- computed over the invoice total. ENTRADA 1: used on incoming invoices.
CREATE TABLE IF NOT EXISTS orbex_fis.tipo_imposto (
  codigo_tipo_imposto numeric(5)   NOT NULL PRIMARY KEY,
  descricao           varchar(60)  NOT NULL,
  entrada             numeric(1)   DEFAULT 1
);

-- SAIDA 1: the type may be used on outgoing invoices.
ALTER TABLE orbex_fis.tipo_imposto ADD COLUMN IF NOT EXISTS saida numeric(1) DEFAULT 1;
