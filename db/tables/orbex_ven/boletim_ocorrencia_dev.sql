-- Return-occurrence bulletins: the items of a sales order the customer gave back (a
-- note of such an order is not cancelled, the return is settled through the bulletin).
CREATE TABLE orbex_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item numeric(12) NOT NULL PRIMARY KEY,
  id_boletim_ocorrencia_dev      numeric(12) NOT NULL,
  sequencial_pedido              numeric(12) NOT NULL,
  codigo_produto                 numeric(10),
  quantidade                     numeric(15,3)
);
CREATE INDEX boletim_ocorrencia_dev_item_pedido ON orbex_ven.boletim_ocorrencia_dev_item (sequencial_pedido);
