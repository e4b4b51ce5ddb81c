-- Taxes of an outgoing invoice, one row per tax.
CREATE TABLE orbex_fis.tributacao_saida (
  id_tributacao_saida   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida numeric(12)   NOT NULL,
  tipo_imposto          numeric(3)    NOT NULL,
  base_calculo          numeric(15,2) DEFAULT 0,
  aliquota              numeric(9,4)  DEFAULT 0,
  valor_imposto         numeric(15,2) DEFAULT 0,
  -- the manual invoice editor's tax line: nature, tax type (1 ICMS, 2 IPI, 3 PIS,
  -- 4 COFINS), taxation type (1 taxed, 2 exempt, 3 other, 5 substitution), the
  -- debited tax and the line's notes
  codigo_natureza_operacao numeric(10,1),
  codigo_tipo_imposto   numeric(3),
  codigo_tipo_tributacao numeric(2),
  imposto_debitado      numeric(15,2) DEFAULT 0,
  observacoes           varchar(4000),
  aliquota_icms_corresp numeric(9,4),
  origem                varchar(1)
);
CREATE INDEX tributacao_saida_nota ON orbex_fis.tributacao_saida (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_tributacao_saida;
