-- PIS/COFINS situations; OPERACAO 'E' incoming, 'S' outgoing; CODIGO_TIPO_TRIBUTACAO
-- 1 taxed, 2 without tax; TRIBUTADO_ALIQUOTA_ZERO 1 taxed at a zero rate.
CREATE TABLE IF NOT EXISTS orbex_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins numeric(3)   NOT NULL PRIMARY KEY,
  descricao                  varchar(300) NOT NULL,
  operacao                   varchar(1)   NOT NULL,
  codigo_tipo_tributacao     numeric(2),
  tributado_aliquota_zero    numeric(1)   DEFAULT 0
);
