-- ORBEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO: the divergences of the current session's
-- last homologation check (see
-- db/tables/orbex_fin/divergencia_homologacao_boleto_sessao.sql).
CREATE VIEW orbex_fin.divergencia_homologacao_boleto AS
  SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
         campo_alterado, valor_antigo, valor_novo
    FROM orbex_fin.divergencia_homologacao_boleto_sessao
   WHERE sessao = orbex.sessao_atual()
  WITH LOCAL CHECK OPTION;
