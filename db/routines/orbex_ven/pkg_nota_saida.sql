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

-- TRIBUTACAO(invoice): the tax lines of a shipping-list invoice. Stand-in rule: its
-- generated tax lines (ORIGEM 'A') are replaced by one ICMS line (tax type 1) per
-- nature of operation and ICMS rate of its items, over the sum of their values (the
-- weight for a product sold by the kilo without a unit of its own, else the quantity,
-- times the discounted unit price, each rounded to cents) reduced by the item's base
-- reduction: taxed (1) with the tax rounded to cents when the rate is above 0, "other"
-- (3) with no tax otherwise. Lines typed by hand stay. The caller commits.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_nota_saida__tributacao(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND origem = 'A';
  INSERT INTO orbex_fis.tributacao_saida
    (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, valor_imposto, imposto_debitado, origem)
  SELECT nextval('orbex_fis.sq_tributacao_saida'), p_sequencial_nota_saida, 1, 1,
         CASE WHEN g.aliquota > 0 THEN 1 ELSE 3 END, g.natureza, g.base, g.aliquota,
         CASE WHEN g.aliquota > 0 THEN round(g.base * g.aliquota / 100, 2) ELSE 0 END,
         CASE WHEN g.aliquota > 0 THEN round(g.base * g.aliquota / 100, 2) ELSE 0 END, 'A'
    FROM (SELECT i.codigo_natureza_operacao natureza, coalesce(i.aliquota_icms, 0) aliquota,
                 round(sum(round(CASE WHEN i.codigo_unidade_medida IS NULL AND p.codigo_unidade_medida = 'KG'
                                      THEN coalesce(i.peso, 0) ELSE coalesce(i.quantidade, 0) END
                                 * (coalesce(i.valor_unitario, 0)
                                    - coalesce(i.valor_unitario, 0) * coalesce(i.desconto, 0) / 100), 2)
                           * (1 - coalesce(i.aliquota_reducao, 0) / 100)), 2) base
            FROM orbex_ven.item_saida_produto i
            JOIN orbex_ven.produto p ON p.sequencial_produto = i.sequencial_produto
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida AND i.codigo_natureza_operacao IS NOT NULL
           GROUP BY i.codigo_natureza_operacao, coalesce(i.aliquota_icms, 0)) g
   ORDER BY g.natureza, g.aliquota;
END $$;

-- GERA_TITULO(invoice, representative, collection kind, condition key): the receivable
-- titles of a shipping-list invoice. Stand-in rule: one title per installment of the
-- condition (ORBEX_VEN.PARCELA_CONDICAO, by its days after the issue date), the
-- invoice's total split in whole cents with the remainder on the first; numbered
-- invoice number, "-" and the installment's place; of the invoice's company and
-- customer, origin 'F', the collection kind with its title species and expense code,
-- the representative; each linked to the invoice and its order. An invoice that
-- already has titles, a total of 0 or a condition without installments gets none. It
-- raises for an unknown invoice. The caller commits.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_nota_saida__gera_titulo(p_sequencial_nota_saida numeric, p_agente numeric,
                                                                  p_especie numeric, p_condicao numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota     orbex_mat.nota_saida%ROWTYPE;
  v_especie  orbex_fin.especie_cobranca%ROWTYPE;
  v_parcelas integer;
  v_centavos numeric;
  v_titulo   numeric;
  v_lugar    integer := 0;
  v_parcela  record;
BEGIN
  SELECT * INTO v_nota FROM orbex_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_sequencial_nota_saida;
  END IF;
  IF coalesce(v_nota.valor_total, 0) <= 0 OR EXISTS (SELECT 1 FROM orbex_fin.relacionamento_titulo_receber
                                                     WHERE sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RETURN;
  END IF;
  SELECT count(*) INTO v_parcelas FROM orbex_ven.parcela_condicao WHERE sequencial_condicao_pagamento = p_condicao;
  IF v_parcelas = 0 THEN
    RETURN;
  END IF;
  SELECT * INTO v_especie FROM orbex_fin.especie_cobranca WHERE id_especie_cobranca = p_especie;
  v_centavos := round(v_nota.valor_total * 100);
  FOR v_parcela IN SELECT quantidade_dias FROM orbex_ven.parcela_condicao
                    WHERE sequencial_condicao_pagamento = p_condicao
                    ORDER BY coalesce(quantidade_dias, 0), sequencial_parcela_condicao LOOP
    v_lugar := v_lugar + 1;
    v_titulo := nextval('orbex_fin.sq_titulo_receber');
    INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
           numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual,
           sequencial_nota_saida, sequencial_romaneio, codigo_indice, id_especie_cobranca, sequencial_especie_titulo,
           codigo_empenho, codigo_representante)
    VALUES (v_titulo, v_nota.codigo_empresa, v_nota.codigo_empresa, v_nota.codigo_cliente,
            v_nota.nota_saida::text || '-' || v_lugar, v_nota.data_emissao,
            date_trunc('day', v_nota.data_emissao) + make_interval(days => coalesce(v_parcela.quantidade_dias, 0)::int),
            date_trunc('day', v_nota.data_emissao) + make_interval(days => coalesce(v_parcela.quantidade_dias, 0)::int),
            (floor(v_centavos / v_parcelas)
             + CASE WHEN v_lugar = 1 THEN v_centavos - floor(v_centavos / v_parcelas) * v_parcelas ELSE 0 END) / 100,
            'F', 0, p_sequencial_nota_saida, v_nota.sequencial_romaneio, v_nota.codigo_indice, p_especie,
            v_especie.sequencial_especie_titulo, v_especie.codigo_empenho, p_agente);
    INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
           sequencial_pedido, sequencial_nota_saida)
    VALUES (nextval('orbex_fin.sq_relacionamento_titulo_receb'), v_titulo, v_nota.sequencial_pedido, p_sequencial_nota_saida);
  END LOOP;
END $$;

-- CALCULA_PESO_B(invoice): the weights of an invoice billed by unit ("METODO_B").
-- Stand-in rule: each item without lots weighs its quantity times the product's gross
-- weight (an item with lots keeps the sum of their weights); the invoice's net and
-- gross weights become the sum of its items' weights. The caller commits.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_nota_saida__calcula_peso_b(p_sequencial numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orbex_ven.item_saida_produto i
     SET peso = coalesce((SELECT sum(l.peso) FROM orbex_ven.item_saida_produto_lote l
                           WHERE l.id_item_saida_produto = i.id_item_saida_produto),
                         round(coalesce(i.quantidade, 0) * coalesce((SELECT p.peso_bruto FROM orbex_ven.produto p
                                                                      WHERE p.sequencial_produto = i.sequencial_produto), 0), 3))
   WHERE i.sequencial_nota_saida = p_sequencial;
  UPDATE orbex_mat.nota_saida n
     SET peso_liquido = (SELECT coalesce(sum(i.peso), 0) FROM orbex_ven.item_saida_produto i
                          WHERE i.sequencial_nota_saida = p_sequencial),
         peso_bruto = (SELECT coalesce(sum(i.peso), 0) FROM orbex_ven.item_saida_produto i
                        WHERE i.sequencial_nota_saida = p_sequencial)
   WHERE n.sequencial_nota_saida = p_sequencial;
END $$;
