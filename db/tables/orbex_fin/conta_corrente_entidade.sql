-- The entity account register: bank accounts through which an entity (ID_ENTIDADE,
-- the owner, such as a farmer) is paid, its own or a third party's (NOME and
-- CNPJ_CPF_FAVORECIDO name the account's holder). ID_ENTIDADE_FAVORECIDO, when set,
-- is the favoured entity whose account it is for the payable titles of ID_ENTIDADE.
-- ATIVA 0 deactivates the account; an empty ATIVA counts as active. TIPO is the kind
-- of advance the account was registered for; TIPO_CONTA 1 current, 2 savings.
CREATE TABLE orbex_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) NOT NULL PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10),
  codigo_banco               numeric(5),
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  tipo_pessoa_favorecido     varchar(1),
  cnpj_cpf_favorecido        varchar(20),
  ativa                      numeric(1)  DEFAULT 1,
  nome                       varchar(100),
  tipo                       varchar(20),
  tipo_conta                 numeric(1)
);
CREATE INDEX conta_corrente_entidade_entidade ON orbex_fin.conta_corrente_entidade (id_entidade);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_conta_corrente_entidade;
