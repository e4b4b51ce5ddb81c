-- Items of an incoming invoice of materials (origin "ES" of a note).
CREATE TABLE orbex_mat.item_entrada (
  sequencial_item_entrada numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)   NOT NULL,
  quantidade              numeric(15,3) DEFAULT 0
);

-- The item's nature of operation and unit (an indirect export references the
-- purchases of CFOP 1501/2501, goods bought to be exported).
ALTER TABLE orbex_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida    varchar(6);

-- Returns of purchased cattle (origin "DE" of a note): the return note of an outgoing
-- invoice, the incoming invoices it returns and their items.
CREATE TABLE orbex_mat.nota_devolucao (
  id_nota_devolucao     numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_saida numeric(12)
);
CREATE TABLE orbex_mat.entrada_nota_devolucao (
  id_entrada_nota_devolucao numeric(12) NOT NULL PRIMARY KEY,
  id_nota_devolucao         numeric(12) NOT NULL
);
