-- Described lines of an incoming invoice (goods and services other than cattle):
-- valued at VALOR_UNITARIO × PESO when the unit is "KG", else × QUANTIDADE
-- (VALOR_TOTAL_ITEM), with their ICMS, IPI and PIS/COFINS taxation.
CREATE TABLE IF NOT EXISTS orbex_pec.item_descricao_nota (
  id_item_descricao_nota        numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada       numeric(12)   NOT NULL,
  descricao                     varchar(480),
  peso                          numeric(15,3) DEFAULT 0,
  codigo_unidade_medida         varchar(6),
  valor_unitario                numeric(17,6) DEFAULT 0,
  quantidade                    numeric(15,3) DEFAULT 0,
  valor_total_item              numeric(17,6) DEFAULT 0,
  aliquota_icms                 numeric(9,4)  DEFAULT 0,
  reducao_icms                  numeric(9,4)  DEFAULT 0,
  aliquota_ipi                  numeric(9,4)  DEFAULT 0,
  valor_ipi                     numeric(17,6) DEFAULT 0,
  codigo_situacao_tributaria    varchar(3),
  situacao_tributaria_ipi       numeric(3),
  id_classificacao_fiscal       numeric(10),
  codigo_base_credito_piscofins numeric(3),
  codigo_tipo_credito_piscofins numeric(3),
  situacao_tributaria_pis       numeric(3),
  situacao_tributaria_cofins    numeric(3),
  base_calculo_pis              numeric(17,6),
  base_calculo_cofins           numeric(17,6),
  aliquota_percentual_pis       numeric(9,4),
  aliquota_percentual_cofins    numeric(9,4),
  cred_presumido_piscofins      numeric(9,4),
  valor_pis_nfe                 numeric(17,6),
  valor_cofins_nfe              numeric(17,6),
  valor_total             numeric(15,2) DEFAULT 0,
  -- a return's line: its species, ICMS situation and nature, deferred ICMS
  id_especie_gado               numeric(10),
  situacao_tributaria_icms      varchar(3),
  codigo_natureza_operacao      numeric(10),
  aliquota_ipi_nfe              numeric(9,4)  DEFAULT 0,
  icms_diferido                 numeric(15,2) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota ON orbex_pec.item_descricao_nota (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_descricao_nota;
