-- ORBEX_MAT.PKG_NOTA_SAIDA: upkeep of a manual outgoing invoice.
--
-- Stand-in rule of ATUALIZAR_ITEM_NOTA_SERVICO(kind, invoice): the service items of
-- the invoice are summed again into its header: TOTAL_PRODUTOS and VALOR_TOTAL become
-- the sum of the items' VALOR_TOTAL (0 without items). The kind (1, items of a return)
-- is accepted as the callers pass it. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_nota_saida__atualizar_item_nota_servico(
  p_tipo numeric, p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
BEGIN
  SELECT coalesce(sum(valor_total), 0) INTO v_total
    FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE orbex_mat.nota_saida SET total_produtos = v_total, valor_total = v_total
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $$;
