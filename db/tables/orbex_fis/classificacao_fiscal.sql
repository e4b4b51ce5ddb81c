-- Fiscal classifications (NCM).
CREATE TABLE IF NOT EXISTS orbex_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric(10)  NOT NULL PRIMARY KEY,
  codigo_classificacao    varchar(10)  NOT NULL UNIQUE,
  descricao               varchar(400) NOT NULL
);

-- The NCM code and the taxes of a classification: the IPI situation and rate, and the
-- PIS/COFINS situation, rates, revenue nature and observation of a legal-person
-- customer and (the _FISICA and _PC_FISICA columns) of a natural person.
ALTER TABLE orbex_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS codigo_ncm                     varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_ipi            numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_situacao_pis_cofins     numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric(9,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins       numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_pc_fisica      numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_pis_fisica            numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins_fisica         numeric(9,4),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pc_fisica  numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao_pc_fisica        numeric(10);

-- The PIS/COFINS of a classification for one customer, and per nature of operation
-- for final consumers and natural persons (_PC_FISICA) and for other customers (_PC).
CREATE TABLE IF NOT EXISTS orbex_fis.classificacao_fiscal_cliente (
  codigo_cliente                 numeric(10) NOT NULL,
  id_classificacao_fiscal        numeric(10) NOT NULL,
  codigo_situacao_pis_cofins     numeric(3),
  aliquota_pis                   numeric(9,4),
  aliquota_cofins                numeric(9,4),
  id_natureza_receita_pis_cofins numeric(10),
  id_observacao_pis_cofins       numeric(10),
  PRIMARY KEY (codigo_cliente, id_classificacao_fiscal)
);
CREATE TABLE IF NOT EXISTS orbex_fis.classificacao_fiscal_pc_fisica (
  codigo_natureza_operacao       numeric(10) NOT NULL,
  id_classificacao_fiscal        numeric(10) NOT NULL,
  codigo_situacao_pis_cofins     numeric(3),
  aliquota_pis                   numeric(9,4),
  aliquota_cofins                numeric(9,4),
  id_natureza_receita_pis_cofins numeric(10),
  id_observacao_pis_cofins       numeric(10),
  PRIMARY KEY (codigo_natureza_operacao, id_classificacao_fiscal)
);
CREATE TABLE IF NOT EXISTS orbex_fis.classificacao_fiscal_pc (
  codigo_natureza_operacao       numeric(10) NOT NULL,
  id_classificacao_fiscal        numeric(10) NOT NULL,
  codigo_situacao_pis_cofins     numeric(3),
  aliquota_pis                   numeric(9,4),
  aliquota_cofins                numeric(9,4),
  id_natureza_receita_pis_cofins numeric(10),
  id_observacao_pis_cofins       numeric(10),
  PRIMARY KEY (codigo_natureza_operacao, id_classificacao_fiscal)
);
