-- Cattle-farmer data of an entity: the social-security kind of a natural
-- person (PREVIDENCIA_CONTRIBUICAO 'I' individual contributor, 'S' special
-- insured; empty: not informed).
CREATE TABLE orbex_pec.pecuarista (
  id_pecuarista            numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade              numeric(10)  NOT NULL UNIQUE,
  id_integracao            varchar(30),  -- the farmer's id at the monitoring service
  cpf_cnpj                 varchar(20),  -- when the farmer registers under another document than the entity's
  previdencia_contribuicao varchar(1),
  tipo_pessoa              varchar(1),   -- 'F' natural person, 'J' company: the Funrural default
  data_cadastro            timestamp(0),
  observacao               varchar(4000),
  destaca_funrural         numeric(1)   DEFAULT 0   -- 1: the farmer's Funrural is shown apart
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_pecuarista;
