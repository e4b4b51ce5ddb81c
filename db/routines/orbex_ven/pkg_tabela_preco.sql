-- ORBEX_VEN.PKG_TABELA_PRECO as the re-billing order's items use it.
--
-- PPL_TABELA_PRECO: the price list of one product in one table, one row (none when the
-- product is not in the table). PRECO_MINIMO is the item's minimum price (its price
-- when no minimum is set); over a base table (TABELA_PRECO.SEQUENCIAL_TABELA_BASE) the
-- row names that table, the product's row in it (null when the base table lacks the
-- product) and its price. The other arguments (client, condition, date, line, region,
-- agent, species, section, weight) are what the plant's price list weighs; this
-- stand-in does not vary the prices by them.
CREATE OR REPLACE FUNCTION orbex_ven.pkg_tabela_preco__ppl_tabela_preco(
    seq_tabela_preco numeric, seq_produto numeric, codigo_empresa numeric, codigo_cliente numeric,
    seq_condicao_pagamento numeric, data timestamp, sequencial_linha numeric, sequencial_regiao_venda numeric,
    codigo_representante numeric, seq_especie_cobranca numeric, id_secao_comercial numeric, peso numeric)
RETURNS TABLE (preco_minimo numeric, tabela_preco_base numeric, sequencial_produto_base numeric,
               numero_tabela_base numeric, preco_base numeric, preco_liberado numeric,
               preco_promocao numeric, peso_minimo_negociado numeric)
LANGUAGE sql STABLE AS $$
  SELECT coalesce(ip.preco_minimo, ip.preco, 0),
         coalesce(t.sequencial_tabela_base, 0),
         b.sequencial_produto,
         tb.numero_tabela,
         coalesce(b.preco, 0),
         coalesce(ip.preco_liberado, 0),
         coalesce(ip.preco_promocao, 0),
         ip.peso_minimo_negociado
    FROM orbex_ven.item_preco ip
    JOIN orbex_ven.tabela_preco t ON t.sequencial_tabela_preco = ip.sequencial_tabela_preco
    LEFT JOIN orbex_ven.tabela_preco tb ON tb.sequencial_tabela_preco = t.sequencial_tabela_base
    LEFT JOIN orbex_ven.item_preco b ON b.sequencial_tabela_preco = t.sequencial_tabela_base
                                    AND b.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_tabela_preco = seq_tabela_preco
     AND ip.sequencial_produto = seq_produto
   ORDER BY ip.sequencial_item_preco
   LIMIT 1
$$;

-- VALOR_UNITARIO_TABELA: the product's price in the table (0 when it has none).
CREATE OR REPLACE FUNCTION orbex_ven.pkg_tabela_preco__valor_unitario_tabela(
    seq_tabela_preco numeric, seq_produto numeric, sequencial_linha numeric, seq_condicao_pagamento numeric,
    codigo_cliente numeric, sequencial_regiao_venda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT ip.preco FROM orbex_ven.item_preco ip
                    WHERE ip.sequencial_tabela_preco = seq_tabela_preco AND ip.sequencial_produto = seq_produto
                    ORDER BY ip.sequencial_item_preco LIMIT 1), 0)
$$;
