-- ORBEX_VEN.PKG_NOTA_SAIDA, as far as the console of electronic documents calls it.
--
-- DESFAZER_FATURAMENTO(shipping list, order): the plant's package undoes the billing of
-- the order in the shipping list (its outgoing invoice, titles and stock). The
-- stand-in records each call in ORBEX_VEN.PKG_NOTA_SAIDA_CHAMADA, and refuses an order
-- that is not on the shipping list.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_nota_saida__desfazer_faturamento(seq_romaneio numeric, sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_mat.nota_saida ns
                  WHERE ns.sequencial_romaneio = seq_romaneio
                    AND (ns.sequencial_pedido = pkg_nota_saida__desfazer_faturamento.sequencial_pedido
                         OR ns.sequencial_pedido_remessa = pkg_nota_saida__desfazer_faturamento.sequencial_pedido)) THEN
    RAISE EXCEPTION 'O pedido % não está faturado no romaneio %', sequencial_pedido, seq_romaneio;
  END IF;
  INSERT INTO orbex_ven.pkg_nota_saida_chamada (rotina, sequencial_romaneio, sequencial_pedido, usuario)
  VALUES ('DESFAZER_FATURAMENTO', seq_romaneio, sequencial_pedido, orbex.pkg_orbex__get_usuario());
END
$$;
