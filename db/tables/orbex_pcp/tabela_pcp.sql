-- Production tables: one run of the plant's production (OPERACAO 'C' the
-- reclassification of goods from one product to another), its production orders (each
-- of one product) and the items it made. An item's entry batches (ORBEX_PCP.LOTE_ENTRADA)
-- name the table and the product they were made under. A deboning table makes the
-- products of one family (ORBEX_PCP.FAMILIA); a production order carries the slaughter
-- date and inspection number (SIF) of its raw material.
CREATE TABLE orbex_pcp.tabela_pcp (
  id_tabela_pcp  numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5),
  operacao       varchar(1),
  data_criacao   timestamp(0),
  id_familia     numeric(10)
);
CREATE TABLE orbex_pcp.ordem_producao (
  id_ordem_producao  numeric(12) NOT NULL PRIMARY KEY,
  id_tabela_pcp      numeric(12) NOT NULL,
  sequencial_produto numeric(10),
  data_abate         timestamp(0),
  sif                varchar(10)
);
CREATE INDEX ordem_producao_tabela ON orbex_pcp.ordem_producao (id_tabela_pcp);
ALTER TABLE orbex_pcp.item_tabela_pcp
  ADD COLUMN IF NOT EXISTS id_tabela_pcp      numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric(10);
ALTER TABLE orbex_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp       numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_produto  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10),
  ADD COLUMN IF NOT EXISTS peso                numeric(15,3);
