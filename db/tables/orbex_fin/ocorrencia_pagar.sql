-- Occurrence types of payable titles and the occurrences recorded on a title. A type
-- with TIPO_COMPLEMENTO 'N', CAMPO_MODIFICACAO 'A', TIPO_MODIFICACAO 'A' and
-- ATUALIZA_TITULO 1 is a rebate: the title's ABATIMENTO is the sum of the numeric
-- complements of those occurrences.
CREATE TABLE orbex_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(10) NOT NULL PRIMARY KEY,
  descricao           varchar(60),
  complemento         numeric(1)  DEFAULT 0,
  tipo_complemento    varchar(1),
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1),
  atualiza_titulo     numeric(1)  DEFAULT 0
);
CREATE TABLE orbex_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(12) NOT NULL PRIMARY KEY,
  id_ocorrencia_pagar     numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  data                    timestamp(0),
  usuario                 varchar(63),
  complemento             varchar(100),
  observacao              varchar(1024),
  data_criacao            timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  -- set on the occurrences the database writes for an incoming invoice
  sequencial_nota_entrada numeric(12),
  origem                  varchar(1)
);
CREATE INDEX historico_ocorrencia_titulo ON orbex_fin.historico_ocorrencia (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_historico_ocorrencia;
-- The logistics occurrences that own a payable occurrence: such a row is removed
-- only from the logistics screen.
CREATE TABLE orbex_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) NOT NULL PRIMARY KEY,
  id_historico_ocorrencia numeric(12),
  descricao               varchar(250)
);
-- Who may use an occurrence type: a type without rows here is open to every login;
-- a type with rows only to the logins listed (upper case).
CREATE TABLE orbex_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(10) NOT NULL,
  usuario             varchar(63) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
