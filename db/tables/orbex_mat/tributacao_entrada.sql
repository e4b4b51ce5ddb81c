-- Taxes of an incoming invoice, one row per tax. TIPO_IMPOSTO 5 IRRF, 11 CSLL;
-- TIPO_TRIBUTACAO 1 the invoice's own taxation.
CREATE TABLE orbex_mat.tributacao_entrada (
  id_tributacao_entrada   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)   NOT NULL,
  tipo_imposto            numeric(3)    NOT NULL,
  tipo_tributacao         numeric(3)    DEFAULT 1,
  base_calculo            numeric(15,2) DEFAULT 0,
  aliquota                numeric(9,4)  DEFAULT 0,
  valor_imposto           numeric(15,2) DEFAULT 0,
  imposto_creditado       numeric(15,2) DEFAULT 0
);
CREATE INDEX tributacao_entrada_nota ON orbex_mat.tributacao_entrada (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_tributacao_entrada;
