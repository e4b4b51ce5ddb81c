-- Products the plant sells: the code the user types, the billing and export
-- descriptions, the units (CODIGO_UNIDADE_MEDIDA_PESO: the unit of a product sold by
-- weight) and the fiscal classification.
CREATE TABLE orbex_ven.produto (
  sequencial_produto            numeric(10)  NOT NULL PRIMARY KEY,
  codigo_produto                numeric(10)  NOT NULL UNIQUE,
  descricao_produto             varchar(200),
  descricao_faturamento         varchar(200),
  descricao_exportacao          varchar(200),
  codigo_unidade_medida         varchar(6),
  codigo_unidade_medida_peso    varchar(6),
  id_classificacao_fiscal       numeric(10),
  sequencial_grupo_icms         numeric(10),
  especie_volume                varchar(30),
  marca                         varchar(30),
  peso_bruto                    numeric(15,3)
);

-- ROMANEIO_COMPOSICAO 1: the product ships as a composition (its boxes are of its
-- components); CODIGO_MATERIAL: the product's material in the stock (ORBEX_MAT).
ALTER TABLE orbex_ven.produto
  ADD COLUMN IF NOT EXISTS romaneio_composicao numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_material     numeric(10);
