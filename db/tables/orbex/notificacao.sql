-- The notification outbox: e-mails queued by the module and delivered by a sender
-- outside it, which takes the rows whose ENVIADO is 0. A process names what the
-- notice is about and its default sender; its automatic texts are the templates.
CREATE TABLE orbex.processo_notificacao (
  id_processo_notificacao numeric(10)   NOT NULL PRIMARY KEY,
  descricao               varchar(100),
  remetente_default       varchar(200)
);

CREATE SEQUENCE orbex.sq_auto_texto;
CREATE TABLE orbex.auto_texto (
  id_auto_texto           numeric(10)   NOT NULL PRIMARY KEY,
  id_processo_notificacao numeric(10)   NOT NULL REFERENCES orbex.processo_notificacao,
  nome                    varchar(100),
  assunto                 varchar(200),
  mensagem                varchar(4000)
);

CREATE SEQUENCE orbex.sq_notificacao;
CREATE TABLE orbex.notificacao (
  id_notificacao          numeric(15)   NOT NULL PRIMARY KEY,
  id_processo_notificacao numeric(10)   REFERENCES orbex.processo_notificacao,
  data_criacao            timestamp(0)  NOT NULL,
  usuario_criacao         varchar(30)   NOT NULL,
  tipo                    varchar(1)    NOT NULL,
  remetente               varchar(200),
  destinatario            varchar(2000),
  assunto                 varchar(200),
  mensagem                text,
  enviado                 numeric(1)    NOT NULL DEFAULT 0,
  tabela                  varchar(60),
  chave                   varchar(60),
  codigo_empresa          numeric(5)
);

CREATE SEQUENCE orbex.sq_notificacao_anexo;
CREATE TABLE orbex.notificacao_anexo (
  id_notificacao_anexo    numeric(15)   NOT NULL PRIMARY KEY,
  id_notificacao          numeric(15)   NOT NULL REFERENCES orbex.notificacao,
  anexo                   bytea,
  nome_arquivo            varchar(200)  NOT NULL
);
