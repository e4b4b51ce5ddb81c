-- Outgoing invoices. NOTA_SAIDA is the invoice's number; ID_NOTA_FISCAL its
-- electronic document in ORBEX_NFE.NOTA_FISCAL, when it has one.
CREATE TABLE orbex_mat.nota_saida (
  sequencial_nota_saida numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa        numeric(5),
  nota_saida            numeric(12),
  serie                 varchar(3),
  data_emissao          timestamp(0),
  id_nota_fiscal        numeric(12)
);

-- The invoice's species; outgoing and incoming invoices of one species and series
-- share one number range.
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS especie varchar(10);
