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

-- Stand-in rule of IMPRIME_NOTA_AVULSA_PAPEL(invoice): 1 when the manual invoice is a
-- paper document the plant prints and cancels itself, 0 when it goes through the
-- plant's electronic issuer: it has an electronic document (ID_NOTA_FISCAL) that the
-- plant issues (EMITENTE 0) and its category does not transmit outside the system.
-- An unknown invoice is paper.
CREATE OR REPLACE FUNCTION orbex_mat.pkg_nota_saida__imprime_nota_avulsa_papel(p_sequencial_nota_saida numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN nf.id_nota_fiscal IS NOT NULL AND coalesce(nf.emitente, 0) = 0
                                    AND coalesce(cp.nfe_transmitida_fora_sistema, 0) = 0 THEN 0 ELSE 1 END
                     FROM orbex_mat.nota_saida ns
                     LEFT JOIN orbex_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
                     LEFT JOIN orbex_ven.categoria_pedido cp
                       ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
                    WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida), 1)
$$;

-- Stand-in rule of SALDO_PRODUTO_NS_EXP_LOTE(shipment invoice, material, export
-- reference): the quantity of the material that the shipment invoice still holds for
-- export: the quantity of its items of that material (the item's own material, or its
-- product's) less what the export references to that invoice and material have
-- exported, the given reference itself left out (0 counts them all), so that an
-- editor may bound the reference it edits. Above 0: there is still some to export.
CREATE OR REPLACE FUNCTION orbex_mat.pkg_nota_saida__saldo_produto_ns_exp_lote(
  p_sequencial_nota_saida numeric, p_codigo_material numeric, p_id_item_nota_exportacao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(i.quantidade)
                     FROM orbex_mat.item_nota_servico i
                     LEFT JOIN orbex_ven.produto p ON p.codigo_produto = i.codigo_produto
                    WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
                      AND coalesce(i.codigo_material, p.codigo_material) = p_codigo_material), 0)
       - coalesce((SELECT sum(e.quantidade_exportada)
                     FROM orbex_mat.item_nota_exportacao e
                    WHERE e.sequencial_nota_saida = p_sequencial_nota_saida
                      AND e.codigo_material = p_codigo_material
                      AND e.id_item_nota_exportacao <> coalesce(p_id_item_nota_exportacao, 0)), 0)
$$;

-- Stand-in rule of CANCELA_NOTA_SAIDA_AVULSA(invoice): the invoice's electronic
-- document (ID_NOTA_FISCAL), when it has one, becomes cancelled ('C'). The invoice's
-- own status and reason are the caller's. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_nota_saida__cancela_nota_saida_avulsa(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orbex_nfe.nota_fiscal nf SET situacao = 'C'
    FROM orbex_mat.nota_saida ns
   WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida AND nf.id_nota_fiscal = ns.id_nota_fiscal;
END $$;
