-- Goods returns of sales orders (ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO): the
-- returned order, the invoice the goods came back on, the reason and the return type
-- ('D' return, 'Q' weight break, 'R' re-billing, 'B' bonus, 'O' credited on another
-- sale, whose order is SEQUENCIAL_PEDIDO_ABATIMENTO).
CREATE TABLE IF NOT EXISTS orbex_ven.devolucao_pedido (
  id_devolucao_pedido          numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pedido            numeric(12) NOT NULL,
  sequencial_nota_saida        numeric(12),
  codigo_motivo_devolucao      numeric(10),
  tipo_devolucao               varchar(1)  NOT NULL,
  sequencial_pedido_abatimento numeric(12),
  data_devolucao               timestamp(0) DEFAULT localtimestamp(0) NOT NULL,
  usuario                      varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_devolucao_pedido;

-- The new orders that re-bill the goods of a return.
CREATE TABLE IF NOT EXISTS orbex_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado numeric(12) NOT NULL PRIMARY KEY,
  id_devolucao_pedido            numeric(12) NOT NULL REFERENCES orbex_ven.devolucao_pedido,
  sequencial_pedido              numeric(12) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_devolucao_pedido_refaturado;

-- The payable titles raised for the value of a return.
CREATE TABLE IF NOT EXISTS orbex_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar numeric(12) NOT NULL PRIMARY KEY,
  id_devolucao_pedido       numeric(12) NOT NULL REFERENCES orbex_ven.devolucao_pedido,
  sequencial_titulo_pagar   numeric(12) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_devolucao_pedido_pagar;
