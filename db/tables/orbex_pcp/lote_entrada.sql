-- Production entry of the boxes: each box label (NUMERO_CAIXA) with the inspection
-- number (SIF) it was made under, its own or its production table item's.
CREATE TABLE orbex_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(12) NOT NULL PRIMARY KEY,
  numero_sif         numeric(6)
);
CREATE TABLE orbex_pcp.lote_entrada (
  id_lote_entrada    numeric(12) NOT NULL PRIMARY KEY,
  numero_caixa       varchar(40),
  numero_sif         numeric(6),
  id_item_tabela_pcp numeric(12)
);
