-- ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA as the screens write it, showing and
-- changing only the current session's rows (see
-- db/tables/orbex_pec/temp_adiantamento_nota_entrada_sessao.sql).
CREATE VIEW orbex_pec.temp_adiantamento_nota_entrada AS
  SELECT id_adiantamento_compra_gado, id_ordem_compra_gado, sequencial_nota_entrada, sequencial_titulo_pagar,
         codigo_empenho, tipo, deduz_acerto, valor_maximo, valor, titulo_pagar
    FROM orbex_pec.temp_adiantamento_nota_entrada_sessao
   WHERE sessao = orbex.sessao_atual()
  WITH LOCAL CHECK OPTION;
