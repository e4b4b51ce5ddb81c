-- Tax lines of an incoming invoice: ICMS (type 1) and IPI (type 2) under a nature of
-- operation by CODIGO_TIPO_TRIBUTACAO (1 taxed, 2 exempt, 3 others, 4 difference,
-- 5 tax substitution), and every other tax as a taxed line. ORIGEM 'A' marks the lines
-- the generation wrote, 'M' those typed by hand; IMPOSTO_CALCULADO 1 those computed by
-- the other-tax computation.
CREATE TABLE IF NOT EXISTS orbex_mat.tributacao_entrada (
  sequencial_tributacao_entrada numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada       numeric(12)   NOT NULL,
  codigo_tipo_imposto           numeric(5)    NOT NULL,
  codigo_tipo_tributacao        numeric(2)    DEFAULT 1,
  codigo_natureza_operacao      numeric(10),
  base_calculo                  numeric(17,6) DEFAULT 0,
  aliquota                      numeric(9,4)  DEFAULT 0,
  imposto_creditado             numeric(17,6) DEFAULT 0,
  observacoes                   varchar(400),
  reducao_base_icms             numeric(9,4)  DEFAULT 0,
  id_tributacao_base            numeric(12),
  aliquota_icms_corresp         numeric(9,4),
  imposto_calculado             numeric(1)    DEFAULT 0,
  origem                        varchar(1)    DEFAULT 'M'
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON orbex_mat.tributacao_entrada (sequencial_nota_entrada);
