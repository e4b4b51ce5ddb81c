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

-- Stand-in rule of GERAR_TITULO_NOTA_SAIDA_AVULSA(invoice): one receivable title per
-- installment of the invoice's payment condition, in the order of their days, each
-- linked to the invoice by a row of RELACIONAMENTO_TITULO_RECEBER (no sales order).
-- The invoice's VALOR_TOTAL is split in whole cents: every installment takes the same
-- cents rounded down and the first one the cents left over, so the titles add up to
-- the total. A title is due its installment's days after the invoice's emission; its
-- number is the invoice's number, a dash and the installment's place; species "DUP",
-- origin 'F', the invoice's company, customer, currency and charge kind. An invoice
-- that already has titles, or has no condition, no installment or no positive total,
-- gets none. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_nota_saida__gerar_titulo_nota_saida_avulsa(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota     orbex_mat.nota_saida%ROWTYPE;
  v_parcelas integer;
  v_centavos numeric;
  v_especie  numeric;
  v_titulo   numeric;
  v_lugar    integer := 0;
  v_parcela  record;
BEGIN
  SELECT * INTO v_nota FROM orbex_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND OR v_nota.sequencial_condicao_pagamento IS NULL OR coalesce(v_nota.valor_total, 0) <= 0 THEN
    RETURN;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_fin.relacionamento_titulo_receber
              WHERE sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RETURN;
  END IF;
  SELECT count(*) INTO v_parcelas FROM orbex_ven.parcela_condicao
   WHERE sequencial_condicao_pagamento = v_nota.sequencial_condicao_pagamento;
  IF v_parcelas = 0 THEN
    RETURN;
  END IF;
  v_centavos := round(v_nota.valor_total * 100);
  SELECT sequencial_especie_titulo INTO v_especie FROM orbex_fin.especie_titulo WHERE codigo_especie = 'DUP';
  FOR v_parcela IN SELECT quantidade_dias FROM orbex_ven.parcela_condicao
                    WHERE sequencial_condicao_pagamento = v_nota.sequencial_condicao_pagamento
                    ORDER BY coalesce(quantidade_dias, 0), sequencial_parcela_condicao LOOP
    v_lugar := v_lugar + 1;
    v_titulo := nextval('orbex_fin.sq_titulo_receber');
    INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
           numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual,
           sequencial_nota_saida, codigo_indice, id_especie_cobranca, sequencial_especie_titulo)
    VALUES (v_titulo, v_nota.codigo_empresa, v_nota.codigo_empresa, v_nota.codigo_cliente,
            v_nota.nota_saida::text || '-' || v_lugar, v_nota.data_emissao,
            date_trunc('day', v_nota.data_emissao) + make_interval(days => coalesce(v_parcela.quantidade_dias, 0)::int),
            date_trunc('day', v_nota.data_emissao) + make_interval(days => coalesce(v_parcela.quantidade_dias, 0)::int),
            (floor(v_centavos / v_parcelas)
             + CASE WHEN v_lugar = 1 THEN v_centavos - floor(v_centavos / v_parcelas) * v_parcelas ELSE 0 END) / 100,
            'F', 0, p_sequencial_nota_saida, v_nota.codigo_indice, v_nota.id_especie_cobranca, v_especie);
    INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
           sequencial_pedido, sequencial_nota_saida)
    VALUES (nextval('orbex_fin.sq_relacionamento_titulo_receb'), v_titulo, NULL, p_sequencial_nota_saida);
  END LOOP;
END $$;

-- Stand-in rule of VALIDAR_NOTA_AVULSA(invoice): the invoice's divergence rows are
-- written again: "Nota fiscal sem itens" when it has no item; "Total dos produtos
-- difere da soma dos itens" with the header's TOTAL_PRODUTOS (A) and the items' sum
-- (B) when they differ; "Total das duplicatas difere do total da nota" with the
-- titles' sum (A) and VALOR_TOTAL (B) when the invoice has titles that do not add up
-- to it. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_nota_saida__validar_nota_avulsa(p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota    orbex_mat.nota_saida%ROWTYPE;
  v_itens   integer;
  v_soma    numeric;
  v_titulos integer;
  v_somatit numeric;
BEGIN
  DELETE FROM orbex_mat.nota_saida_divergencia WHERE sequencial_nota_saida = p_sequencial_nota;
  SELECT * INTO v_nota FROM orbex_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_sequencial_nota;
  END IF;
  SELECT count(*), coalesce(sum(valor_total), 0) INTO v_itens, v_soma
    FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota;
  IF v_itens = 0 THEN
    INSERT INTO orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, data_divergencia)
    VALUES (nextval('orbex_mat.sq_nota_saida_divergencia'), p_sequencial_nota, 'Nota fiscal sem itens', localtimestamp(0));
  ELSIF coalesce(v_nota.total_produtos, 0) <> v_soma THEN
    INSERT INTO orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, data_divergencia,
           valor_a, valor_b)
    VALUES (nextval('orbex_mat.sq_nota_saida_divergencia'), p_sequencial_nota, 'Total dos produtos difere da soma dos itens',
            localtimestamp(0), coalesce(v_nota.total_produtos, 0), v_soma);
  END IF;
  SELECT count(*), coalesce(sum(t.valor), 0) INTO v_titulos, v_somatit
    FROM orbex_fin.relacionamento_titulo_receber r
    JOIN orbex_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
   WHERE r.sequencial_nota_saida = p_sequencial_nota;
  IF v_titulos > 0 AND v_somatit <> coalesce(v_nota.valor_total, 0) THEN
    INSERT INTO orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, data_divergencia,
           valor_a, valor_b)
    VALUES (nextval('orbex_mat.sq_nota_saida_divergencia'), p_sequencial_nota, 'Total das duplicatas difere do total da nota',
            localtimestamp(0), v_somatit, coalesce(v_nota.valor_total, 0));
  END IF;
END $$;
