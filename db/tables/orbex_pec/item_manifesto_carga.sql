-- The outgoing invoices a cargo manifest lists, with the invoice's total when added.
CREATE TABLE orbex_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric(12) NOT NULL PRIMARY KEY,
  id_manifesto_carga      numeric(12) NOT NULL,
  sequencial_nota_saida   numeric(12),
  valor_nota              numeric(15,2)
);
CREATE INDEX item_manifesto_carga_manifesto ON orbex_pec.item_manifesto_carga (id_manifesto_carga);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_manifesto_carga;
