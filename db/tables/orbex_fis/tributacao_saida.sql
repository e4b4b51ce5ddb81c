-- Taxes of an outgoing invoice, one row per tax.
CREATE TABLE orbex_fis.tributacao_saida (
  id_tributacao_saida   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida numeric(12)   NOT NULL,
  tipo_imposto          numeric(3)    NOT NULL,
  base_calculo          numeric(15,2) DEFAULT 0,
  aliquota              numeric(9,4)  DEFAULT 0,
  valor_imposto         numeric(15,2) DEFAULT 0
);
CREATE INDEX tributacao_saida_nota ON orbex_fis.tributacao_saida (sequencial_nota_saida);
