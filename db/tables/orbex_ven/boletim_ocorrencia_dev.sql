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

-- The bulletin itself: a return settled as a credit (OPCAO_DEVOLUCAO 'C') gives the
-- client a voucher of VALOR_VOUCHER on the return's incoming invoice until it is used.
CREATE TABLE IF NOT EXISTS orbex_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(12) NOT NULL PRIMARY KEY
);
ALTER TABLE orbex_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS data_ocorrencia          timestamp(0),
  ADD COLUMN IF NOT EXISTS opcao_devolucao          varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada  numeric(12),
  ADD COLUMN IF NOT EXISTS valor_voucher            numeric(15,2),
  ADD COLUMN IF NOT EXISTS voucher_utilizado        numeric(1) DEFAULT 0;
