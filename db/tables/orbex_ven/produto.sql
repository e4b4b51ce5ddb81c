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

-- The product's name on sanitary certificates and transit guides.
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS descricao_certificado varchar(100);

-- The product's bar code (the traceability service's product code when the company
-- has no EAN-13 of it).
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS codigo_barra varchar(20);

-- The net weight of one unit of the product (kg).
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3);

-- NATUREZA 'S': a service; TRIBUTA_IPI 1: the product bears IPI; QUANTIDADE_CAIXA: the
-- units in one box (1 marks the product that stands for its material in the ICMS rules).
ALTER TABLE orbex_ven.produto
  ADD COLUMN IF NOT EXISTS natureza         varchar(1),
  ADD COLUMN IF NOT EXISTS tributa_ipi      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_caixa numeric(10,3);

-- How the product is packed, for its shipped gross weight: CODIGO_EMBALAGEM its box
-- (ORBEX_VEN.EMBALAGEM), EMBALAGEM_INDIVIDUAL the weight of one inner pack and
-- QUANTIDADE_EMBALAGEM the inner packs of a box, PESO_EMBALAGEM_COLETIVA the weight of
-- the collective pack, TARA_PRODUCAO the production tare of a box (all kg).
-- TIPO_CLASSIFICACAO 'CCO' (carcasses and quarters) ships without packaging.
ALTER TABLE orbex_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_embalagem        numeric(10),
  ADD COLUMN IF NOT EXISTS embalagem_individual    numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem    numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_embalagem_coletiva numeric(15,3),
  ADD COLUMN IF NOT EXISTS tara_producao           numeric(15,3),
  ADD COLUMN IF NOT EXISTS tipo_classificacao      varchar(3);

-- The product's warehouse, and whether its shipped quantity is counted
-- (APURACAO_QUANTIDADE_EXPEDIDA 1) or each piece counts one.
ALTER TABLE orbex_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado          numeric(10),
  ADD COLUMN IF NOT EXISTS apuracao_quantidade_expedida numeric(1);

-- COMESTIVEL 1: an edible product (the transit guides of some plants print edible
-- shipments on their own page).
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS comestivel numeric(1) DEFAULT 0;

-- METODO_CONVERSAO 'E': QUANTIDADE_CAIXA single units make one unit of the product
-- (a quantity of single units is divided by it); any other value: one unit of the
-- product holds QUANTIDADE_CAIXA single units (multiplied).
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS metodo_conversao varchar(1);

-- How the product is kept in transport ('RESFRIADO', 'CONGELADO'): a freight bill's
-- special conditions of transport follow it.
ALTER TABLE orbex_ven.produto ADD COLUMN IF NOT EXISTS tipo_conservacao varchar(20);

-- The product's line (price lists by line) and whether an order may load the day's
-- production of it.
ALTER TABLE orbex_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_linha              numeric(10),
  ADD COLUMN IF NOT EXISTS permite_carregar_producao_dia numeric(1) DEFAULT 0;
