-- ICMS situations (CST); CODIGO_TIPO_TRIBUTACAO 1 taxed, 2 exempt, 3 others,
-- 4 difference, 5 tax substitution.
CREATE TABLE IF NOT EXISTS orbex_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3)   NOT NULL PRIMARY KEY,
  descricao                  varchar(200) NOT NULL,
  codigo_tipo_tributacao     numeric(2)
);
