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

-- The re-billing order of a goods return: the header typed in the order entry (arrival
-- and delivery days, the four discounts in percent, the client's own order number,
-- the observations for shipping and for the invoice, the typist, the agent's default
-- sale form, the market, the region, the sales team and commercial section) and what
-- the record keeps of an existing order (commission, quota, re-dispatch, billing
-- preference, freight, natures of operation and the billing percentages).
ALTER TABLE orbex_ven.pedido
  ADD COLUMN IF NOT EXISTS data_chegada                  timestamp(0),
  ADD COLUMN IF NOT EXISTS desconto_promocional          numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido            numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_duplicata            numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial             numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pedido_cliente                varchar(30),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(2000),
  ADD COLUMN IF NOT EXISTS observacao_nota               varchar(2000),
  ADD COLUMN IF NOT EXISTS usuario_digitacao             varchar(30),
  ADD COLUMN IF NOT EXISTS forma_pedido                  varchar(5),
  ADD COLUMN IF NOT EXISTS mercado                       varchar(1) DEFAULT 'I',
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda       numeric(10),
  ADD COLUMN IF NOT EXISTS data_cancelamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS id_secao_comercial            numeric(10),
  ADD COLUMN IF NOT EXISTS id_equipe_venda               numeric(10),
  ADD COLUMN IF NOT EXISTS comissao                      numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_cota               numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_redespacho         numeric(10),
  ADD COLUMN IF NOT EXISTS preferencia_faturamento       varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_remessa       numeric(10),
  ADD COLUMN IF NOT EXISTS percentual_faturamento        numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_recebimento        numeric(9,4) DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_pedido;
