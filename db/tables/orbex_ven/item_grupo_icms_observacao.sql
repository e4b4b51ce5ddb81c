-- The text an ICMS group item puts in the NF-e's complementary information.
ALTER TABLE orbex_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS observacao varchar(400);
