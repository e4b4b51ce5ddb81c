-- The slaughter traceability of the goods of a sales order, as the delivery receipt
-- summarises it: the species, slaughter sequence and day the boxes came from, with
-- their quantity, product, weight and unit price. The plant's own tables of slaughter
-- lots and boxes lie outside the module; this stand-in holds what the receipt reads.
CREATE TABLE orbex_ven.rastreabilidade_item_pedido (
  id_rastreabilidade_item_pedido numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_pedido              numeric(12)   NOT NULL,
  especie                        varchar(30),
  sequencia_abate                numeric(10),
  data_abate                     timestamp(0),
  quantidade                     numeric(15,3) DEFAULT 0,
  codigo_produto                 numeric(10),
  descricao_produto              varchar(200),
  peso_lote                      numeric(15,3) DEFAULT 0,
  valor_unitario                 numeric(15,6) DEFAULT 0
);
CREATE INDEX rastreabilidade_item_pedido_pedido ON orbex_ven.rastreabilidade_item_pedido (sequencial_pedido);
