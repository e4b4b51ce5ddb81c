-- The staged rows of a receivable write-off, behind the view ORBEX_FIN.WORK_RECEBIMENTO
-- (db/views). The write-off screen stages one row per title with the placeholder 1 in
-- SEQUENCIAL_MOVIMENTO_BANCARIO and SEQUENCIAL_CHEQUE_PRE until a receipt settles it;
-- a row is named by its three sequentials. The rows belong to the session that wrote
-- them, as those of ORBEX.CLAUSULA_IN do: two workstations under one login stage
-- their write-offs side by side, and no table is dropped or created while the screen
-- works (that would commit whatever the connection had pending).
-- Surcharges and discounts keep the screen's 8,2 width: an amount of a million or
-- more is refused by the database.
CREATE TABLE orbex_fin.work_recebimento_sessao (
  sessao                        varchar(80) DEFAULT orbex.sessao_atual() NOT NULL,
  pid                           integer DEFAULT pg_backend_pid() NOT NULL,
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre         numeric,
  sequencial_titulo_receber     numeric,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             varchar(5),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          timestamp(0),
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512)
);
CREATE INDEX work_recebimento_sessao_titulo ON orbex_fin.work_recebimento_sessao (sessao, sequencial_titulo_receber);

CREATE TRIGGER work_recebimento_sessao_purga AFTER DELETE ON orbex_fin.work_recebimento_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_sessoes_encerradas();
