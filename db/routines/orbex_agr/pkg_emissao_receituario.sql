-- ORBEX_AGR.PKG_EMISSAO_RECEITUARIO, as far as the invoices of a shipping list call it.
--
-- IMPRIME_RECEITUARIO(agronomist, invoice): the plant's package emits the agronomic
-- prescriptions of an invoice under the agronomist's open ART (the newest one whose
-- ENCERRADO is 0; none refuses the call). The stand-in emits one prescription per
-- invoice item and prescription definition not emitted yet: the item's single-unit
-- product (the same material and unit, QUANTIDADE_CAIXA 1) appears on an item of the
-- invoice's order with a culture, and ORBEX_AGR.RECEITUARIO defines that product for
-- that culture. Numbers come from ORBEX_AGR.SQ_NUMERO_RECEITA in item order. It
-- commits, as the plant's package does, when called outside a transaction.
CREATE OR REPLACE PROCEDURE orbex_agr.pkg_emissao_receituario__imprime_receituario(p_id_agronomo numeric,
                                                                                  p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_art numeric;
BEGIN
  SELECT a.id_agronomo_art INTO v_art FROM orbex_agr.agronomo_art a
   WHERE a.id_agronomo = p_id_agronomo AND coalesce(a.encerrado, 0) = 0
   ORDER BY a.data_abertura DESC NULLS LAST, a.id_agronomo_art DESC
   LIMIT 1;
  IF v_art IS NULL THEN
    RAISE EXCEPTION 'O agrônomo % não possui ART em aberto', p_id_agronomo;
  END IF;
  INSERT INTO orbex_agr.emissao_receituario (id_emissao_receituario, numero_receita, id_item_saida_produto, id_receituario,
                                             id_agronomo_art, data_emissao, usuario_emissao)
  SELECT nextval('orbex_agr.sq_emissao_receituario'), nextval('orbex_agr.sq_numero_receita'), e.id_item_saida_produto,
         e.id_receituario, v_art, localtimestamp(0), orbex.pkg_orbex__get_usuario()
    FROM (SELECT DISTINCT i.id_item_saida_produto, r.id_receituario
            FROM orbex_mat.nota_saida n
            JOIN orbex_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
            JOIN orbex_ven.produto p ON p.sequencial_produto = i.sequencial_produto
            JOIN orbex_ven.produto u ON u.codigo_material = p.codigo_material
                                    AND u.codigo_unidade_medida = p.codigo_unidade_medida AND u.quantidade_caixa = 1
            JOIN orbex_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido
                                         AND ip.sequencial_produto = u.sequencial_produto AND ip.id_cultura IS NOT NULL
            JOIN orbex_agr.receituario r ON r.sequencial_produto = u.sequencial_produto AND r.id_cultura = ip.id_cultura
           WHERE n.sequencial_nota_saida = p_sequencial_nota_saida
             AND NOT EXISTS (SELECT 1 FROM orbex_agr.emissao_receituario x
                              WHERE x.id_item_saida_produto = i.id_item_saida_produto AND x.id_receituario = r.id_receituario)
           ORDER BY i.id_item_saida_produto, r.id_receituario) e;
END
$$;
