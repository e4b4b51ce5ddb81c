-- ORBEX_FIS.INCONSISTENCIA_CONTABILIZACAO: the recorded inconsistencies of the
-- current session's failed accounting postings (see
-- db/tables/orbex_fis/inconsistencia_contabilizacao_sessao.sql).
CREATE VIEW orbex_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM orbex_fis.inconsistencia_contabilizacao_sessao
   WHERE sessao = orbex.sessao_atual()
  WITH LOCAL CHECK OPTION;
