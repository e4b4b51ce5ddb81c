-- Items of a sales order: the product sold, the quantity and weight asked, and what
-- the shipping read of it (EXPEDIDO 1, with the quantity and weight of its boxes,
-- which ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO recomputes).
CREATE TABLE orbex_ven.item_pedido (
  sequencial_item_pedido numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_pedido      numeric(12)   NOT NULL,
  sequencial_produto     numeric(10)   NOT NULL,
  quantidade             numeric(15,3) DEFAULT 0,
  peso                   numeric(15,3) DEFAULT 0,
  expedido               numeric(1)    DEFAULT 0,
  quantidade_expedida    numeric(15,3) DEFAULT 0,
  peso_expedido          numeric(15,3) DEFAULT 0
);
CREATE INDEX item_pedido_pedido ON orbex_ven.item_pedido (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_pedido;

-- Shipped boxes: one box label with its product, weight, production date and
-- quantity, hanging on one order item.
CREATE TABLE orbex_ven.item_pedido_lote (
  id_item_pedido_lote       numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_item_pedido    numeric(12)   NOT NULL,
  id_lote                   numeric(12),
  peso                      numeric(15,3) DEFAULT 0,
  numero_caixa              varchar(40),
  data_producao             timestamp(0),
  sequencial_produto        numeric(10),
  quantidade                numeric(15,3) DEFAULT 1,
  data_movimentacao         timestamp(0),
  peso_embalagem            numeric(15,3),
  distribuido               numeric(1),
  id_lote_validade          numeric(12),
  id_item_prateleira        numeric(12),
  codigo_almoxarifado       numeric(10),
  sequencial_conta_corrente numeric(12),
  data_devolucao            timestamp(0),
  id_item_recepcao_produto  numeric(12),
  id_item_saida_produto     numeric(12),
  conta_corrente_cancelada  numeric(1),
  liberado                  numeric(1),
  usuario_criacao           varchar(30)
);
CREATE INDEX item_pedido_lote_item ON orbex_ven.item_pedido_lote (sequencial_item_pedido);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_pedido_lote;

-- Product groups of similar products: a product (SEQUENCIAL_PRODUTO) that may stand
-- for another (PRODUTO_SUBSTITUIDO) on an order; such orders are shipped item by item.
CREATE TABLE orbex_ven.grupo_produto (
  id_grupo_produto    numeric(10) NOT NULL PRIMARY KEY,
  sequencial_produto  numeric(10) NOT NULL,
  produto_substituido numeric(10)
);

-- Compositions: a parent product made of child products (a box of a child fills an
-- item of its parent).
CREATE TABLE orbex_ven.composicao (
  sequencial_produto       numeric(10) NOT NULL,
  sequencial_produto_filho numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);

-- One row per box moved from one order to another (the shipped-box transfer).
CREATE TABLE orbex_ven.controle_etiqueta (
  id_controle_etiqueta     numeric(12) NOT NULL PRIMARY KEY,
  numero_caixa             varchar(40),
  sequencial_pedido_origem numeric(12),
  sequencial_pedido_destino numeric(12),
  data_transferencia       timestamp(0),
  usuario_transferencia    varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_controle_etiqueta;

-- Reception-consistency rows of the boxes of an order whose category checks its
-- reception (CATEGORIA_PEDIDO.GERA_CONSISTENCIA_ENTRADA 1).
CREATE TABLE orbex_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(12) NOT NULL PRIMARY KEY,
  numero_caixa                  varchar(40),
  sequencial_pedido             numeric(12)
);

-- The item's price and unit for the card checkout's link: TIPO_UNIDADE_MEDIDA 'U' sold
-- by the unit (weighed by PESO_MEDIO_ESTOQUE, else the product's net weight) or 'P' by
-- weight; EMBALAGEM 'L' packed loose. What the shipping read is QUANTIDADE_EXPEDIDA and
-- PESO_EXPEDIDO (the shipped quantity and weight).
ALTER TABLE orbex_ven.item_pedido
  ADD COLUMN IF NOT EXISTS valor_unitario      numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida varchar(1)    DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS peso_medio_estoque  numeric(15,3),
  ADD COLUMN IF NOT EXISTS embalagem           varchar(1);

-- How an item was shipped: MODO_EMBARQUE 'B' by its gross weight (QUANTIDADE_PESO_BRUTO),
-- otherwise by its net weight QUANTIDADE_PESO and the boxes to bill QUANTIDADE_FATURAR.
ALTER TABLE orbex_ven.item_pedido
  ADD COLUMN IF NOT EXISTS modo_embarque         varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_peso       numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_faturar    numeric(15,3);

-- How many of the child go into one parent, and the warehouse the composition is made in.
ALTER TABLE orbex_ven.composicao
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);

-- The incoming invoices an exported order item's quantity comes from (indirect
-- export through a sales order): what an incoming invoice has left to export counts
-- them while the order is not cancelled.
CREATE TABLE orbex_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_item_pedido    numeric(12)   NOT NULL,
  sequencial_nota_entrada   numeric(12),
  codigo_material           numeric(10),
  quantidade_exportada      numeric(15,3) DEFAULT 0,
  numero_re                 varchar(20)
);
CREATE INDEX item_pedido_exportacao_entrada ON orbex_ven.item_pedido_exportacao (sequencial_nota_entrada);

-- The culture (ORBEX_AGR.CULTURA) an agricultural product is sold for: its agronomic
-- prescription is emitted for that culture.
ALTER TABLE orbex_ven.item_pedido ADD COLUMN IF NOT EXISTS id_cultura numeric(10);

-- What a goods return did to an item: the quantity returned, the discount it gave the
-- order, its reason (ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA) and kind (TIPO_DEVOLUCAO 'D'
-- return, 'B' bonus, 'Q' weight break, 'R' re-billing).
ALTER TABLE orbex_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade_devolvida    numeric(15,3) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto                numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_devolucao          varchar(1);

-- The received item a reception-consistency row counts and the company it came from
-- (the sending unit's), which tells the traceability of received quarters which unit's
-- database holds their slaughter.
ALTER TABLE orbex_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem    numeric(5);

-- The re-billing order's items: the table, minimum and billing prices, the billing
-- unit and quantity, the minimum negotiated weight, the financial surcharge, the
-- validity, cost price and label, and whether the day's production may be loaded.
ALTER TABLE orbex_ven.item_pedido
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela         numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_minimo         numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado         numeric(15,3),
  ADD COLUMN IF NOT EXISTS acrescimo_financeiro          numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_unitario_us             numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_validade                 timestamp(0),
  ADD COLUMN IF NOT EXISTS preco_custo                   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rotulo                        varchar(60),
  ADD COLUMN IF NOT EXISTS quantidade_faturamento        numeric(15,3),
  ADD COLUMN IF NOT EXISTS unidade_medida_faturamento    varchar(6),
  ADD COLUMN IF NOT EXISTS valor_unitario_faturamento    numeric(15,4),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1) DEFAULT 0;
