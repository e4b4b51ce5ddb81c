-- The purchase orders of materials delivered by an incoming invoice.
CREATE TABLE orbex_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL,
  numero_ordem_compra      numeric(10) NOT NULL
);
CREATE INDEX ordem_compra_entregue_nota ON orbex_mat.ordem_compra_entregue (sequencial_nota_entrada);
