-- Farmer settlements (acertos) of a purchase order: the gross value of the lots
-- settled, ICMS of origin, Funrural and the state levies (Fundepec, Fundesa,
-- Fundeinfra), advances, bonuses and the net value paid, with the incoming
-- invoice that covers the purchase (SEQUENCIAL_NOTA_ENTRADA, and a complement
-- invoice) and its ICMS statement. SITUACAO_ACERTO 'C' is a billing settlement,
-- 'R' a real settlement (what was really paid, without invoice). ENCERRADO 1
-- closed; CANCELADO 1 cancelled (its invoice was cancelled).
CREATE TABLE orbex_pec.acerto (
  id_acerto                    numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado         numeric(10)   NOT NULL,
  data                         timestamp(0),
  usuario                      varchar(30),
  id_propriedade_rural         numeric(10),
  situacao_acerto              varchar(1)    DEFAULT 'C' NOT NULL,
  encerrado                    numeric(1)    DEFAULT 0 NOT NULL,
  cancelado                    numeric(1)    DEFAULT 0 NOT NULL,
  data_encerramento            timestamp(0),
  usuario_encerramento         varchar(30),
  acerto_pessoa_juridica       numeric(1)    DEFAULT 0,   -- 1: the farmer issues the invoices
  subtotaliza                  numeric(1)    DEFAULT 0,
  sequencial_categoria_entrada numeric(10),
  -- invoices
  sequencial_nota_entrada      numeric(12),
  sequencial_nota_complemento  numeric(12),
  seq_nota_saida_devolucao     numeric(12),
  seq_nota_entrada_devolucao   numeric(12),
  id_nota_fiscal_produtor      numeric(10),
  nota_fiscal_produtor         varchar(4000),  -- producer invoices, as text
  devolucao_financeira         varchar(2),
  -- values
  valor_bruto                  numeric(15,2) DEFAULT 0,
  icms_origem                  numeric(15,2) DEFAULT 0,
  icms_origem_frete            numeric(15,2) DEFAULT 0,
  aliquota_funrural            numeric(9,4)  DEFAULT 0,
  valor_funrural               numeric(15,2) DEFAULT 0,
  aliquota_fundepec            numeric(15,4) DEFAULT 0,
  valor_fundepec               numeric(15,2) DEFAULT 0,
  valor_fundesa                numeric(15,2) DEFAULT 0,
  valor_fundesa_cabeca         numeric(15,4) DEFAULT 0,
  aliquota_fundeinfra          numeric(9,4)  DEFAULT 0,
  valor_fundeinfra             numeric(15,2) DEFAULT 0,
  valor_adiantamento           numeric(15,2) DEFAULT 0,
  adiantamento_compra          numeric(15,2) DEFAULT 0,
  valor_despesas               numeric(15,2) DEFAULT 0,
  bonus_fidelidade             numeric(9,4)  DEFAULT 0,
  valor_bonus_fidelidade       numeric(15,2) DEFAULT 0,
  bonus_qualidade              numeric(9,4)  DEFAULT 0,
  valor_bonus_qualidade        numeric(15,2) DEFAULT 0,
  valor_incentivo              numeric(15,2) DEFAULT 0,
  valor_liquido                numeric(15,2) DEFAULT 0,
  -- ICMS statement
  data_icms                    timestamp(0),
  cidade_icms                  varchar(100),
  especie_icms                 varchar(10),
  serie_icms                   varchar(10),
  documento_icms               varchar(4000)
);
CREATE INDEX acerto_ordem ON orbex_pec.acerto (id_ordem_compra_gado);
CREATE INDEX acerto_nota_entrada ON orbex_pec.acerto (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto;

-- The state's early-slaughter incentive map that covers the settlement's precocious
-- animals (the map number the NF-e carries as a fiscal observation).
ALTER TABLE orbex_pec.acerto ADD COLUMN IF NOT EXISTS numero_mapa_incentivo_precoce varchar(20);
