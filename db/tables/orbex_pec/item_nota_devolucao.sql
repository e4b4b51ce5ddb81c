-- Items of a returned incoming invoice (ORBEX_MAT.ENTRADA_NOTA_DEVOLUCAO).
CREATE TABLE orbex_pec.item_nota_devolucao (
  id_item_nota_devolucao    numeric(12) NOT NULL PRIMARY KEY,
  id_entrada_nota_devolucao numeric(12) NOT NULL
);
