-- The product current account: stock movements of a product per warehouse. An order
-- item taken from an entry movement names it (SEQ_CONTA_CORRENTE_ENTRADA): the goods
-- entered under one product and leave under the item's, which the shipping list
-- reports as a reclassification.
CREATE TABLE orbex_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_produto        numeric(10)   NOT NULL,
  codigo_almoxarifado       numeric(10),
  operacao                  varchar(1),
  quantidade                numeric(15,3) DEFAULT 0,
  peso                      numeric(15,3) DEFAULT 0,
  data_movimentacao         timestamp(0)
);
ALTER TABLE orbex_ven.item_pedido ADD COLUMN IF NOT EXISTS seq_conta_corrente_entrada numeric(12);

-- A movement's document (the production table that made it), its second unit's
-- quantity, its type and the deboning weighing it came from.
ALTER TABLE orbex_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS documento            numeric(12),
  ADD COLUMN IF NOT EXISTS quantidade2          numeric(15,3) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_tipo_movimentacao numeric(10),
  ADD COLUMN IF NOT EXISTS id_pesagem_desossa   numeric(12);
