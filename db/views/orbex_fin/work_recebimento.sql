-- ORBEX_FIN.WORK_RECEBIMENTO: the staged write-off rows of the current session only
-- (see db/tables/orbex_fin/work_recebimento_sessao.sql). The view is simple, so the
-- screen inserts, updates and deletes through it and a new row takes the session's
-- identity from the column defaults.
CREATE VIEW orbex_fin.work_recebimento AS
  SELECT sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber,
         conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2,
         desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2, observacao
    FROM orbex_fin.work_recebimento_sessao
   WHERE sessao = orbex.sessao_atual()
  WITH LOCAL CHECK OPTION;
