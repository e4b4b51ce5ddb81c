-- Replies of the state taxpayer-registration query, kept for a day per CNPJ (as
-- consulted) and state. DATA is always the server's time of the insert; the
-- module gives only CNPJ, UF and XML.
CREATE TABLE orbex.cache_cadastro (
  cnpj varchar(50)   NOT NULL,
  uf   varchar(20)   NOT NULL,
  xml  varchar(4000) NOT NULL,
  data timestamp(0)  NOT NULL DEFAULT oracle.sysdate()
);
CREATE INDEX cache_cadastro_cnpj_uf ON orbex.cache_cadastro (cnpj, uf, data);
