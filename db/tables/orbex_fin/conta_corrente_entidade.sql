-- Bank accounts through which an entity is paid on behalf of another (the favoured
-- party): the account of ID_ENTIDADE_FAVORECIDO used for titles of ID_ENTIDADE.
CREATE TABLE orbex_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) NOT NULL PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_entidade_favorecido     numeric(10) NOT NULL,
  codigo_banco               numeric(5),
  codigo_agencia             varchar(10),
  digito_agencia             varchar(2),
  conta_corrente             varchar(20),
  digito_conta               varchar(2),
  tipo_pessoa                varchar(1),
  cnpj_cpf                   varchar(20),
  ativa                      numeric(1)  DEFAULT 1
);
