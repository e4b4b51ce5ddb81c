-- Production entry of the boxes: each box label (NUMERO_CAIXA) with the inspection
-- number (SIF) it was made under, its own or its production table item's.
CREATE TABLE orbex_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric(12) NOT NULL PRIMARY KEY,
  numero_sif         numeric(6)
);
CREATE TABLE orbex_pcp.lote_entrada (
  id_lote_entrada    numeric(12) NOT NULL PRIMARY KEY,
  numero_caixa       varchar(40),
  numero_sif         numeric(6),
  id_item_tabela_pcp numeric(12)
);

-- The box's weights and dates: TARA_TOTAL its whole tare (kg), DATA_VALIDADE the end of
-- its shelf life, DATA_ABATE the slaughter of its raw material; ID_PALLET_EXPEDICAO the
-- pallet it was shipped on; ID_ITEM_RECEPCAO_PRODUTO the received item
-- (ORBEX_VEN.ITEM_RECEPCAO_PRODUTO) of a box that came from another unit.
ALTER TABLE orbex_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS tara_total               numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_validade            timestamp(0),
  ADD COLUMN IF NOT EXISTS data_abate               timestamp(0),
  ADD COLUMN IF NOT EXISTS id_pallet_expedicao      numeric(12),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(12);

-- The production table the box was made in (ORBEX_PCP.TABELA_PCP).
ALTER TABLE orbex_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_tabela_pcp numeric(12);
