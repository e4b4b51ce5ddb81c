-- Sales orders: the client, the category, the payment condition, the delivery
-- place, the shipping list that carries the order and its loading order.
CREATE TABLE orbex_ven.pedido (
  sequencial_pedido             numeric(12) NOT NULL PRIMARY KEY,
  numero_pedido                 numeric(12),
  codigo_empresa                numeric(5),
  data_emissao                  timestamp(0),
  sequencial_categoria_pedido   numeric(10),
  codigo_cliente                numeric(10),
  sequencial_condicao_pagamento numeric(10),
  codigo_representante          numeric(10),
  sequencial_local_entrega      numeric(10),
  sequencial_romaneio           numeric(12),
  ordem_carregamento            numeric(5)
);

-- A re-delivery order (REENTREGA 1) and the charging species of its titles.
ALTER TABLE orbex_ven.pedido
  ADD COLUMN IF NOT EXISTS reentrega           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric(10);

-- The fiscal observation an order carries to its notes (a branch's own text).
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS obs_cont varchar(60);

-- The order's price table (ORBEX_VEN.TABELA_PRECO).
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_tabela_preco numeric(10);

-- Payments of the order outside the module: the card checkout's payment link
-- (ID_LINK) and order number (ORDER_NUMBER_LINK) with the order's card situation
-- (CARTAO_SITUACAO 'P' link issued, 'A' authorised, paid or captured, 'R' refused,
-- 'C' cancelled), and the Supplier Pay transaction that finances it.
ALTER TABLE orbex_ven.pedido
  ADD COLUMN IF NOT EXISTS id_link                   varchar(60),
  ADD COLUMN IF NOT EXISTS order_number_link         varchar(60),
  ADD COLUMN IF NOT EXISTS cartao_situacao           varchar(1),
  ADD COLUMN IF NOT EXISTS supplier_codigo_transacao varchar(60);

-- The order's situation: 'A' approved, 'F' invoiced, 'C' cancelled, 'R' refused; a
-- manual invoice names only an order in none of 'F', 'C' and 'R'.
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';

-- The card checkout's payment link of the order: its short URL (URL_LINK), the
-- day the client expects the order (a trip's delivery estimate, and the bound of a
-- link without a validity), the time of the last change
-- made by a payment found through the link, and the pre-authorisation percentage the
-- link's amount adds to the items' value (ORBEX_VEN.PKG_PEDIDO).
ALTER TABLE orbex_ven.pedido
  ADD COLUMN IF NOT EXISTS url_link             varchar(500),
  ADD COLUMN IF NOT EXISTS data_entrega         timestamp(0),
  ADD COLUMN IF NOT EXISTS data_alteracao       timestamp(0),
  ADD COLUMN IF NOT EXISTS perc_pre_autorizacao numeric(5,2) DEFAULT 0;

-- The order's market: 'I' internal (also when empty), 'E' export.
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS tipo_mercado varchar(1);

-- When the order's invoice was last printed (the print's finalization).
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS data_impressao_nota timestamp(0);
-- REIMPRIMIR_NOTA 1: the order's invoice was cancelled to be generated again for a new
-- print; 0 cancelled for good.
ALTER TABLE orbex_ven.pedido ADD COLUMN IF NOT EXISTS reimprimir_nota numeric(1) DEFAULT 0;

-- The order's carrier and its freight value, which the automatic freight of a shipping
-- list proposes.
ALTER TABLE orbex_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10),
  ADD COLUMN IF NOT EXISTS valor_frete               numeric(15,2);
