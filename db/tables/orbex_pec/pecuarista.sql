-- Cattle-farmer data of an entity: the social-security kind of a natural
-- person (PREVIDENCIA_CONTRIBUICAO 'I' individual contributor, 'S' special
-- insured; empty: not informed).
CREATE TABLE IF NOT EXISTS orbex_pec.pecuarista (
  id_pecuarista            numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade              numeric(10)  NOT NULL UNIQUE,
  id_integracao            varchar(30),  -- the farmer's id at the monitoring service
  cpf_cnpj                 varchar(20),  -- when the farmer registers under another document than the entity's
  previdencia_contribuicao varchar(1),
  -- Funrural: the purchase order offers "Funrural Livre" and takes a rate when 1; the
  -- settlement invoice highlights it when 2; incidence 'R' on revenue at the
  -- company's rate, any other at the farmer's own ALIQUOTA_FUNRURAL
  destaca_funrural         numeric(1),
  incidencia_funrural      varchar(1)    DEFAULT 'R',
  aliquota_funrural        numeric(9,4),
  -- 1: the registry is asked with the farmer's own CNPJ below, not the entity's
  utiliza_cnpj_sefaz       numeric(1)    DEFAULT 0,
  cnpj                     varchar(20),
  data_cadastro            timestamp(0),
  observacao               varchar(4000),
  tipo_pessoa              varchar(1)    -- 'F' natural person, 'J' company: the Funrural default
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_pecuarista;
