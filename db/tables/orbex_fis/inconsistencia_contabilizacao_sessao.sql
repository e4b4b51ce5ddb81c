-- Session-private rows behind the view ORBEX_FIS.INCONSISTENCIA_CONTABILIZACAO
-- (db/views): the inconsistencies of a failed accounting posting, recorded by
-- ORBEX_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA, listed to the user
-- and then cleared. Private to the session, like ORBEX.CLAUSULA_IN, so that the
-- clearing after one user's list never removes the list another user is reading.
CREATE TABLE orbex_fis.inconsistencia_contabilizacao_sessao (
  sessao         varchar(80) DEFAULT orbex.sessao_atual() NOT NULL,
  pid            integer DEFAULT pg_backend_pid() NOT NULL,
  codigo_empresa numeric(5),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabilizacao_sessao_sessao
  ON orbex_fis.inconsistencia_contabilizacao_sessao (sessao);

CREATE TRIGGER inconsistencia_contabilizacao_sessao_purga
  AFTER DELETE ON orbex_fis.inconsistencia_contabilizacao_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_sessoes_encerradas();
