-- Cattle lines of an incoming invoice, one per species: heads (QUANTIDADE), unit
-- value and total, with their ICMS, IPI and PIS/COFINS taxation. An invoice with
-- such lines is one written by a farmer settlement.
CREATE TABLE IF NOT EXISTS orbex_pec.item_especie_nota (
  id_item_especie_nota          numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada       numeric(12)   NOT NULL,
  id_especie_gado               numeric(10),
  quantidade                    numeric(15,3) DEFAULT 0,
  valor_unitario                numeric(17,6) DEFAULT 0,
  valor_total                   numeric(17,6) DEFAULT 0,
  aliquota_icms                 numeric(9,4)  DEFAULT 0,
  codigo_situacao_tributaria    varchar(3),
  codigo_unidade_medida         varchar(6),
  reducao_base_icms             numeric(9,4),
  base_calculo_icms             numeric(17,6),
  situacao_tributaria_ipi       numeric(3),
  base_calculo_ipi              numeric(17,6),
  aliquota_ipi_nfe              numeric(9,4),
  valor_ipi_nfe                 numeric(17,6),
  situacao_tributaria_pis       numeric(3),
  base_calculo_pis              numeric(17,6),
  aliquota_percentual_pis       numeric(9,4),
  valor_pis_nfe                 numeric(17,6),
  situacao_tributaria_cofins    numeric(3),
  base_calculo_cofins           numeric(17,6),
  aliquota_percentual_cofins    numeric(9,4),
  valor_cofins_nfe              numeric(17,6),
  codigo_tipo_credito_piscofins numeric(3),
  codigo_base_credito_piscofins numeric(3),
  cred_presumido_piscofins      numeric(9,4),
  peso                    numeric(15,3) DEFAULT 0,
  valor_pauta             numeric(15,2) DEFAULT 0,
  base_icms               numeric(15,2) DEFAULT 0,
  valor_icms              numeric(15,2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_especie_nota_nota ON orbex_pec.item_especie_nota (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_especie_nota;

-- 1 on the precocious-animal incentive item, which the settlement's item rewrite
-- never touches; the heads of an item grouped by unit value.
ALTER TABLE orbex_pec.item_especie_nota
  ADD COLUMN IF NOT EXISTS incentivo_precoce  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_cabecas numeric(15,3);
