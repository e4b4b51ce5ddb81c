-- Session-private rows behind the view ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO
-- (db/views): the settings of a homologated boleto pair that changed, found by the
-- last homologation check of the session, listed in the divergence report. The check
-- empties the list at its start and refuses the boleto when any row is left; shared
-- rows would let two users generating boletos at once clear or refuse each other's
-- titles, so each row carries its session, as ORBEX.CLAUSULA_IN does.
CREATE TABLE orbex_fin.divergencia_homologacao_boleto_sessao (
  sessao                    varchar(80) DEFAULT orbex.sessao_atual() NOT NULL,
  pid                       integer DEFAULT pg_backend_pid() NOT NULL,
  sequencial_conta_corrente numeric(10),
  id_especie_cobranca       numeric(10),
  sequencial_titulo_receber numeric(15),
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
CREATE INDEX divergencia_homologacao_boleto_sessao_sessao
  ON orbex_fin.divergencia_homologacao_boleto_sessao (sessao);

CREATE TRIGGER divergencia_homologacao_boleto_sessao_purga
  AFTER DELETE ON orbex_fin.divergencia_homologacao_boleto_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_sessoes_encerradas();
