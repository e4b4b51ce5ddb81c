-- ORBEX_PEC.PKG_LOTE_ABATE_PRECO: price rows of the slaughter lots.
--
-- The package variable G_GERAR_REGISTROS (1: the database may generate a lot's
-- price rows) is the session setting orbex_pec.g_gerar_registros, private to the
-- session like a package variable: the purchase-order detail sets it to 1 while
-- it is open and back to 0 when it closes, with
--   select set_config('orbex_pec.g_gerar_registros', '1', false)

-- The variable as a number; 0 in a session that never set it.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate_preco__g_gerar_registros()
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('orbex_pec.g_gerar_registros', true), ''), '0')::numeric
$$;

-- The lot's carcass weighings grouped as its price rows are (see below).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate_preco__grupos_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
RETURNS TABLE (id_classificacao_pesagem numeric, id_tipificacao_gado numeric, id_qualidade_carcaca numeric,
               id_especie_gado numeric, quantidade numeric, peso numeric)
LANGUAGE sql STABLE AS $$
  SELECT coalesce(w.id_classificacao_pesagem,
                  (SELECT min(c.id_classificacao_pesagem) FROM orbex_pec.classificacao_pesagem c
                    WHERE c.codigo_empresa = p_codigo_empresa AND c.id_especie_gado = w.id_especie_gado
                      AND coalesce(w.peso1, 0) + coalesce(w.peso2, 0) BETWEEN c.peso_inicial AND c.peso_final)),
         w.id_tipificacao_gado, w.id_qualidade_carcaca, w.id_especie_gado,
         count(*)::numeric, sum(coalesce(w.peso1, 0) + coalesce(w.peso2, 0))
    FROM orbex_pec.carcaca_pesagem w
   WHERE w.id_lote_abate = p_id_lote_abate
   GROUP BY 1, 2, 3, 4
$$;

-- GERAR_REGISTROS_LOTE(lot): the lot's carcass-weight rows (TIPO_PESO 'M') made
-- again from its carcass weighings: one row per weight class, typification,
-- carcass quality and species weighed, with the heads (QUANTIDADE and
-- QUANTIDADE_ACERTO) and the gross weight (PESO1 + PESO2, an empty half counting
-- 0) of its weighings. A weighing without a weight class takes the class of the
-- order's company and its species whose range holds its weight (the lowest key
-- when ranges overlap).
-- A row whose key is still weighed keeps its id, prices, species of the invoice
-- and of the price list, discounts, yield, bonus and justification; only its heads,
-- gross weight and net weight change. A row whose key is no longer weighed is
-- deleted; a new key gets a row priced at the order item's VALOR_ARROBA for its
-- species (negotiated price), no adjusted price, its species as the invoice's and
-- the price list's, no discount and a yield of 100. The net weight is
-- ROUND((PESO - DESCONTO_PESO - PESO x DESCONTO / 100) x PERCENTUAL_APROVEITAMENTO / 100, 3),
-- the rule the order's closing checks the lots with.
-- Live-weight rows and condemnation rows are left alone. A lot released for
-- billing is left alone: its prices are what the settlement reads.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate_preco__gerar_registros_lote(p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_ordem numeric;
BEGIN
  SELECT o.codigo_empresa, o.id_ordem_compra_gado INTO v_empresa, v_ordem
    FROM orbex_pec.lote_abate l
    JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = p_id_lote_abate
     AND l.data_liberacao_fat IS NULL AND l.data_liberacao_fat_wf IS NULL;
  IF NOT FOUND THEN
    RETURN;
  END IF;

  DELETE FROM orbex_pec.lote_abate_preco p
   WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'M' AND p.id_lote_abate_preco_condenacao IS NULL
     AND NOT EXISTS (SELECT 1 FROM orbex_pec.pkg_lote_abate_preco__grupos_pesagem(p_id_lote_abate, v_empresa) g
                      WHERE g.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
                        AND g.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
                        AND g.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca
                        AND g.id_especie_gado IS NOT DISTINCT FROM p.id_especie_gado);

  UPDATE orbex_pec.lote_abate_preco p
     SET quantidade = g.quantidade, quantidade_acerto = g.quantidade, peso = g.peso,
         peso_liquido = round((g.peso - coalesce(p.desconto_peso, 0) - g.peso * coalesce(p.desconto, 0) / 100)
                              * coalesce(p.percentual_aproveitamento, 100) / 100, 3)
    FROM orbex_pec.pkg_lote_abate_preco__grupos_pesagem(p_id_lote_abate, v_empresa) g
   WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'M' AND p.id_lote_abate_preco_condenacao IS NULL
     AND g.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
     AND g.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
     AND g.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca
     AND g.id_especie_gado IS NOT DISTINCT FROM p.id_especie_gado;

  INSERT INTO orbex_pec.lote_abate_preco
    (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
     id_qualidade_carcaca, id_especie_gado, id_especie_gado_nota, especie_pauta, quantidade, quantidade_acerto,
     peso, desconto, desconto_peso, peso_liquido, percentual_aproveitamento, valor_unitario_original,
     valor_desconto_funrural)
  SELECT nextval('orbex_pec.sq_lote_abate_preco'), p_id_lote_abate, 'M', g.id_classificacao_pesagem,
         g.id_tipificacao_gado, g.id_qualidade_carcaca, g.id_especie_gado, g.id_especie_gado, g.id_especie_gado,
         g.quantidade, g.quantidade, g.peso, 0, 0, round(g.peso, 3), 100,
         (SELECT i.valor_arroba FROM orbex_pec.item_ordem_compra_gado i
           WHERE i.id_ordem_compra_gado = v_ordem AND i.id_especie_gado = g.id_especie_gado
           ORDER BY i.id_item_ordem_compra_gado LIMIT 1),
         0
    FROM orbex_pec.pkg_lote_abate_preco__grupos_pesagem(p_id_lote_abate, v_empresa) g
   WHERE NOT EXISTS (SELECT 1 FROM orbex_pec.lote_abate_preco p
                      WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'M'
                        AND p.id_lote_abate_preco_condenacao IS NULL
                        AND g.id_classificacao_pesagem IS NOT DISTINCT FROM p.id_classificacao_pesagem
                        AND g.id_tipificacao_gado IS NOT DISTINCT FROM p.id_tipificacao_gado
                        AND g.id_qualidade_carcaca IS NOT DISTINCT FROM p.id_qualidade_carcaca
                        AND g.id_especie_gado IS NOT DISTINCT FROM p.id_especie_gado)
   ORDER BY g.id_especie_gado, g.id_classificacao_pesagem, g.id_tipificacao_gado, g.id_qualidade_carcaca;
END $$;

-- While the session's G_GERAR_REGISTROS is 1, every change of carcass weighings
-- regenerates the price rows of each lot it touched, once per statement; in any
-- other session the weighings change alone.
CREATE OR REPLACE FUNCTION orbex_pec.carcaca_pesagem__gera_precos()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_lote numeric;
BEGIN
  IF orbex_pec.pkg_lote_abate_preco__g_gerar_registros() <> 1 THEN
    RETURN NULL;
  END IF;
  IF TG_OP = 'INSERT' THEN
    FOR v_lote IN SELECT DISTINCT id_lote_abate FROM novas ORDER BY 1 LOOP
      CALL orbex_pec.pkg_lote_abate_preco__gerar_registros_lote(v_lote);
    END LOOP;
  ELSIF TG_OP = 'DELETE' THEN
    FOR v_lote IN SELECT DISTINCT id_lote_abate FROM antigas ORDER BY 1 LOOP
      CALL orbex_pec.pkg_lote_abate_preco__gerar_registros_lote(v_lote);
    END LOOP;
  ELSE
    FOR v_lote IN SELECT id_lote_abate FROM novas UNION SELECT id_lote_abate FROM antigas ORDER BY 1 LOOP
      CALL orbex_pec.pkg_lote_abate_preco__gerar_registros_lote(v_lote);
    END LOOP;
  END IF;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS carcaca_pesagem_gera_precos_ins ON orbex_pec.carcaca_pesagem;
CREATE TRIGGER carcaca_pesagem_gera_precos_ins AFTER INSERT ON orbex_pec.carcaca_pesagem
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT EXECUTE FUNCTION orbex_pec.carcaca_pesagem__gera_precos();
DROP TRIGGER IF EXISTS carcaca_pesagem_gera_precos_upd ON orbex_pec.carcaca_pesagem;
CREATE TRIGGER carcaca_pesagem_gera_precos_upd AFTER UPDATE ON orbex_pec.carcaca_pesagem
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas
  FOR EACH STATEMENT EXECUTE FUNCTION orbex_pec.carcaca_pesagem__gera_precos();
DROP TRIGGER IF EXISTS carcaca_pesagem_gera_precos_del ON orbex_pec.carcaca_pesagem;
CREATE TRIGGER carcaca_pesagem_gera_precos_del AFTER DELETE ON orbex_pec.carcaca_pesagem
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT EXECUTE FUNCTION orbex_pec.carcaca_pesagem__gera_precos();
