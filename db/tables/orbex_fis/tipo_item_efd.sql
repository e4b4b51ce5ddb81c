-- Item types of the fiscal bookkeeping (EFD): a material that has one is a stock item
-- whose movements the tax books follow, as the reclassification of a shipping list
-- reads it (ID_TIPO_ITEM_EFD of ORBEX_MAT.MATERIAL).
CREATE TABLE orbex_fis.tipo_item_efd (
  id_tipo_item_efd numeric(10) NOT NULL PRIMARY KEY,
  codigo           varchar(2),
  descricao        varchar(60)
);
ALTER TABLE orbex_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd numeric(10);
