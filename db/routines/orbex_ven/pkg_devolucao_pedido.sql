-- ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(return, instruction): records that
-- the goods return gave the instruction; a second call for the same pair changes
-- nothing. Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_devolucao_pedido__relaciona_instrucao(p_id_devolucao numeric,
                                                                               p_sequencial_instrucao_receber numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_ven.devolucao_pedido_instrucao (id_devolucao, sequencial_instrucao_receber)
  VALUES (p_id_devolucao, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING
$$;
