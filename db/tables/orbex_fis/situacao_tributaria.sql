-- ICMS situations (CST); CODIGO_TIPO_TRIBUTACAO 1 taxed, 2 exempt, 3 others,
-- 4 difference, 5 tax substitution.
CREATE TABLE IF NOT EXISTS orbex_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3)   NOT NULL PRIMARY KEY,
  descricao                  varchar(200) NOT NULL,
  codigo_tipo_tributacao     numeric(2)
);

-- CODIGO_TIPO_REDUCAO not 0: the situation allows a base reduction;
-- SUBSTITUICAO_TRIBUTARIA 1: it carries ST; DIFERIMENTO 1: it allows deferral.
ALTER TABLE orbex_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao     numeric(2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS diferimento             numeric(1) DEFAULT 0;
