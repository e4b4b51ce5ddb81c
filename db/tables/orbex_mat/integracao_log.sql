-- One row per exchange with an integration resource. RESOLVE_INTEGRACAO 1 marks
-- a pending exchange; a later exchange of the same resource, identifier and key
-- closes it (0) and records itself in ID_RESOLVE_INTEGRACAO.
CREATE TABLE orbex_mat.integracao_log (
  id_integracao_log     numeric(12)   NOT NULL PRIMARY KEY,
  id_integracao_recurso numeric(10)   NOT NULL,
  timestamp_log         timestamp(0)  NOT NULL,
  identificador         varchar(200),
  chave                 varchar(200),
  situacao              varchar(100),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1)    NOT NULL,
  id_resolve_integracao numeric(12)
);
CREATE INDEX integracao_log_pendente ON orbex_mat.integracao_log (id_integracao_recurso, identificador, chave)
  WHERE resolve_integracao = 1;
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_integracao_log;
