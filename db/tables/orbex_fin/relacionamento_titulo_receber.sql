-- Link of a receivable title to the outgoing invoice and the sales order it
-- charges (SEQUENCIAL_PEDIDO is null for a manual invoice).
CREATE TABLE orbex_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receb numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber      numeric(12) NOT NULL,
  sequencial_pedido              numeric(12),
  sequencial_nota_saida          numeric(12)
);
CREATE INDEX relacionamento_titulo_receber_titulo
  ON orbex_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX relacionamento_titulo_receber_nota
  ON orbex_fin.relacionamento_titulo_receber (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_relacionamento_titulo_receb;
