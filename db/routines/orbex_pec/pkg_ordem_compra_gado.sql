-- ORBEX_PEC.PKG_ORDEM_COMPRA_GADO: purchase-order helpers.

-- DESCRICAO_SITUACAO: the name of an order's situation code; an unknown code
-- comes back as given.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_gado__descricao_situacao(p_situacao varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_situacao)
           WHEN 'PE' THEN 'Pendente'
           WHEN 'FE' THEN 'Fechada'
           WHEN 'AP' THEN 'Aprovada'
           WHEN 'RE' THEN 'Recebida'
           WHEN 'AC' THEN 'Calculada'
           WHEN 'CA' THEN 'Cancelada'
           ELSE p_situacao
         END::varchar
$$;

-- GERA_LOG_MODIFICAO_OC: opens a modification of an approved or received order.
-- The order's items as they stand are kept under a new MODIFICA_OC row, whose id
-- the order carries in ID_MODIFICA_OC from then on. The order's situation is the
-- screen's business (it turns an approved order into a closed one and saves it).
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__gera_log_modificao_oc(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric;
  v_situacao varchar;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC', p_id_ordem_compra_gado::text);
  SELECT situacao INTO v_situacao FROM orbex_pec.ordem_compra_gado
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_id_ordem_compra_gado;
  END IF;
  v_id := nextval('orbex_pec.sq_modifica_oc');
  INSERT INTO orbex_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, situacao_anterior)
  VALUES (v_id, p_id_ordem_compra_gado, v_situacao);
  INSERT INTO orbex_pec.modifica_oc_item
    (id_modifica_oc_item, id_modifica_oc, id_ordem_compra_gado, id_item_ordem_compra_gado, id_especie_gado,
     quantidade, peso_medio, valor_arroba, aliquota_comissao, situacao)
  SELECT nextval('orbex_pec.sq_modifica_oc_item'), v_id, i.id_ordem_compra_gado, i.id_item_ordem_compra_gado,
         i.id_especie_gado, i.quantidade, i.peso_medio, i.valor_arroba, i.aliquota_comissao, i.situacao
    FROM orbex_pec.item_ordem_compra_gado i
   WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado;
  UPDATE orbex_pec.ordem_compra_gado SET id_modifica_oc = v_id
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- GERA_APROV_MODIFICACAO_OC: the open modification of the order (its
-- ID_MODIFICA_OC) is approved: stamped with the login and the time. The order
-- keeps the id of its last modification.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC', p_id_ordem_compra_gado::text);
  UPDATE orbex_pec.modifica_oc m
     SET aprovada = 1, data_aprovacao = LOCALTIMESTAMP(0), usuario_aprovacao = upper(session_user)
    FROM orbex_pec.ordem_compra_gado o
   WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
     AND m.id_modifica_oc = o.id_modifica_oc
     AND NVL(m.aprovada, 0) = 0;
END $$;

-- VINCULAR_ORDEM_RECEBIMENTO: links a purchase order to the receiving order
-- (TIPO_REGISTRO 'R') under which its cattle arrived, storing the link in the
-- order's ID_ORDEM_RECEBIMENTO. Refuses (raises) a key that is no receiving
-- order, one that another order already links, and an order whose lots were
-- released for billing.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento(
  p_id_ordem_compra_gado numeric, p_id_ordem_recebimento numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.VINCULAR_ORDEM_RECEBIMENTO',
          p_id_ordem_compra_gado::text || ',' || coalesce(p_id_ordem_recebimento::text, ''));
  IF NOT EXISTS (SELECT 1 FROM orbex_pec.ordem_compra_gado
                  WHERE id_ordem_compra_gado = p_id_ordem_recebimento AND tipo_registro = 'R') THEN
    RAISE EXCEPTION 'A Ordem de Recebimento % não existe.', p_id_ordem_recebimento;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_pec.ordem_compra_gado
              WHERE id_ordem_recebimento = p_id_ordem_recebimento
                AND id_ordem_compra_gado <> p_id_ordem_compra_gado) THEN
    RAISE EXCEPTION 'A Ordem de Recebimento % já está vinculada a outra Ordem de Compra.', p_id_ordem_recebimento;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_pec.lote_abate
              WHERE id_ordem_compra_gado = p_id_ordem_compra_gado AND data_liberacao_fat IS NOT NULL) THEN
    RAISE EXCEPTION 'Ordem de Compra % liberada para faturamento.', p_id_ordem_compra_gado;
  END IF;
  UPDATE orbex_pec.ordem_compra_gado SET id_ordem_recebimento = p_id_ordem_recebimento
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_id_ordem_compra_gado;
  END IF;
END $$;

-- DESVINCULAR_ORDEM_RECEBIMENTO: clears the order's link to its receiving order;
-- refused (raises) once a lot of the order was released for billing.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.DESVINCULAR_ORDEM_RECEBIMENTO', p_id_ordem_compra_gado::text);
  IF EXISTS (SELECT 1 FROM orbex_pec.lote_abate
              WHERE id_ordem_compra_gado = p_id_ordem_compra_gado AND data_liberacao_fat IS NOT NULL) THEN
    RAISE EXCEPTION 'Ordem de Compra % liberada para faturamento.', p_id_ordem_compra_gado;
  END IF;
  UPDATE orbex_pec.ordem_compra_gado SET id_ordem_recebimento = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_id_ordem_compra_gado;
  END IF;
END $$;

-- The live rows a lot's negotiation gives, per species (see below).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_gado__peso_vivo_lote(p_id_lote_abate numeric, p_peso_fazenda numeric)
RETURNS TABLE (id_especie_gado numeric, quantidade numeric, peso numeric, desconto_peso numeric)
LANGUAGE sql STABLE AS $$
    WITH cabecas AS (
      SELECT i.id_especie_gado, sum(lc.quantidade) AS quantidade
        FROM orbex_pec.lote_abate_curral lc
        JOIN orbex_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
       WHERE lc.id_lote_abate = p_id_lote_abate AND i.id_especie_gado IS NOT NULL
       GROUP BY i.id_especie_gado
      HAVING sum(lc.quantidade) > 0),
    pesadas AS (
      SELECT w.id_especie_gado, count(*)::numeric AS quantidade
        FROM orbex_pec.carcaca_pesagem w
       WHERE w.id_lote_abate = p_id_lote_abate AND w.id_especie_gado IS NOT NULL
       GROUP BY w.id_especie_gado),
    especies AS (
      SELECT * FROM cabecas
      UNION ALL
      SELECT * FROM pesadas WHERE NOT EXISTS (SELECT 1 FROM cabecas)),
    acumulado AS (
      SELECT e.id_especie_gado, e.quantidade,
             sum(e.quantidade) OVER (ORDER BY e.id_especie_gado) AS ate_aqui,
             sum(e.quantidade) OVER () AS total
        FROM especies e),
    desconto AS (
      SELECT coalesce(sum(o.desconto_quilos), 0) AS quilos
        FROM orbex_pec.registro_abate r
        JOIN orbex_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
       WHERE r.id_lote_abate = p_id_lote_abate)
    SELECT a.id_especie_gado, a.quantidade,
           round(p_peso_fazenda * a.ate_aqui / a.total, 3)
             - round(p_peso_fazenda * (a.ate_aqui - a.quantidade) / a.total, 3),
           round(d.quilos * a.ate_aqui / a.total, 3) - round(d.quilos * (a.ate_aqui - a.quantidade) / a.total, 3)
      FROM acumulado a CROSS JOIN desconto d
     WHERE p_peso_fazenda > 0
$$;

-- GERAR_LOTE_ABATE_PRECO_LOTE(lot): after the lot's live-weight negotiation was
-- saved, its price rows are made again. The carcass-weight rows come from the
-- weighings (PKG_LOTE_ABATE_PRECO.GERAR_REGISTROS_LOTE). For a live-weight order
-- the live rows (TIPO_PESO 'V', condemnation rows aside) are one per species of
-- the heads in the lot's pens (of its weighings when the pens hold none): the
-- lot's farm weight (PESO_FAZENDA) and the kilograms its slaughter occurrences
-- take off (REGISTRO_ABATE_OCORRENCIA.DESCONTO_QUILOS) are shared by heads, in
-- species order, each share rounded to 3 decimals and the last species taking
-- what rounding left; the yield is the lot's RENDIMENTO_NEGOCIADO and the net
-- weight (PESO - PESO x DESCONTO / 100) x PERCENTUAL_APROVEITAMENTO / 100 - DESCONTO_PESO,
-- as the price row's save computes it. A new species' row takes the lowest weight
-- class of the company and species (the user may pick another). A species' row keeps its id, prices,
-- classification, typification, quality and discount percent; a lot without a
-- farm weight has no live rows. Raises for an unknown lot or one released for
-- billing.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_lote record;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.GERAR_LOTE_ABATE_PRECO_LOTE', p_id_lote_abate::text);
  SELECT l.id_lote_abate, l.id_ordem_compra_gado, l.peso_fazenda, l.rendimento_negociado, o.peso_morto, o.codigo_empresa,
         coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS liberado
    INTO v_lote
    FROM orbex_pec.lote_abate l
    JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = p_id_lote_abate
     FOR UPDATE OF l;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
  IF v_lote.liberado IS NOT NULL THEN
    RAISE EXCEPTION 'O lote % já foi liberado para o faturamento; seus preços não podem ser gerados novamente.', p_id_lote_abate;
  END IF;

  CALL orbex_pec.pkg_lote_abate_preco__gerar_registros_lote(p_id_lote_abate);
  IF coalesce(v_lote.peso_morto, 1) <> 0 THEN
    RETURN;
  END IF;

  -- One live row per species: the lowest key of the species stays.
  DELETE FROM orbex_pec.lote_abate_preco p
   WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'V' AND p.id_lote_abate_preco_condenacao IS NULL
     AND (NOT EXISTS (SELECT 1 FROM orbex_pec.pkg_ordem_compra_gado__peso_vivo_lote(p_id_lote_abate, coalesce(v_lote.peso_fazenda, 0)) t WHERE t.id_especie_gado = p.id_especie_gado)
          OR EXISTS (SELECT 1 FROM orbex_pec.lote_abate_preco q
                      WHERE q.id_lote_abate = p.id_lote_abate AND q.tipo_peso = 'V'
                        AND q.id_lote_abate_preco_condenacao IS NULL
                        AND q.id_especie_gado = p.id_especie_gado
                        AND q.id_lote_abate_preco < p.id_lote_abate_preco));

  UPDATE orbex_pec.lote_abate_preco p
     SET quantidade = t.quantidade, quantidade_acerto = t.quantidade, peso = t.peso,
         desconto_peso = t.desconto_peso, percentual_aproveitamento = v_lote.rendimento_negociado,
         peso_liquido = round((t.peso - t.peso * coalesce(p.desconto, 0) / 100)
                              * coalesce(v_lote.rendimento_negociado, 0) / 100 - t.desconto_peso, 3)
    FROM orbex_pec.pkg_ordem_compra_gado__peso_vivo_lote(p_id_lote_abate, coalesce(v_lote.peso_fazenda, 0)) t
   WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'V' AND p.id_lote_abate_preco_condenacao IS NULL
     AND p.id_especie_gado = t.id_especie_gado;

  INSERT INTO orbex_pec.lote_abate_preco
    (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_especie_gado, id_especie_gado_nota,
     especie_pauta, quantidade, quantidade_acerto, peso, desconto, desconto_peso, peso_liquido, percentual_aproveitamento,
     valor_unitario_original, valor_desconto_funrural)
  SELECT nextval('orbex_pec.sq_lote_abate_preco'), p_id_lote_abate, 'V',
         (SELECT min(c.id_classificacao_pesagem) FROM orbex_pec.classificacao_pesagem c
           WHERE c.codigo_empresa = v_lote.codigo_empresa AND c.id_especie_gado = t.id_especie_gado),
         t.id_especie_gado, t.id_especie_gado,
         t.id_especie_gado, t.quantidade, t.quantidade, t.peso, 0, t.desconto_peso,
         round(t.peso * coalesce(v_lote.rendimento_negociado, 0) / 100 - t.desconto_peso, 3),
         v_lote.rendimento_negociado,
         (SELECT i.valor_arroba FROM orbex_pec.item_ordem_compra_gado i
           WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado AND i.id_especie_gado = t.id_especie_gado
           ORDER BY i.id_item_ordem_compra_gado LIMIT 1),
         0
    FROM orbex_pec.pkg_ordem_compra_gado__peso_vivo_lote(p_id_lote_abate, coalesce(v_lote.peso_fazenda, 0)) t
   WHERE NOT EXISTS (SELECT 1 FROM orbex_pec.lote_abate_preco p
                      WHERE p.id_lote_abate = p_id_lote_abate AND p.tipo_peso = 'V'
                        AND p.id_lote_abate_preco_condenacao IS NULL AND p.id_especie_gado = t.id_especie_gado)
   ORDER BY t.id_especie_gado;
END;
$$;

-- The six situation moves of an order. Each writes the new situation itself and
-- raises, changing nothing, when the order is not where the move starts from; the
-- screens mirror the same values in the row they show.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(
  p_id_ordem_compra_gado numeric, p_rotina varchar)
RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_ORDEM_COMPRA_GADO.' || p_rotina, p_id_ordem_compra_gado::text);
  SELECT situacao INTO v_situacao FROM orbex_pec.ordem_compra_gado
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_id_ordem_compra_gado;
  END IF;
  RETURN v_situacao;
END $$;

-- FECHAR: a pending order is closed today by the login.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__fechar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'FECHAR');
BEGIN
  IF v_situacao <> 'PE' THEN
    RAISE EXCEPTION 'A Ordem de Compra % está %: somente uma ordem Pendente pode ser fechada.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'FE', data_fechamento = current_date, usuario_fechamento = upper(session_user)
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- DESFAZER_FECHAR: a closed order is pending again; its future-market answer, if
-- the order was negotiated on the future market, is pending again as well.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__desfazer_fechar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'DESFAZER_FECHAR');
BEGIN
  IF v_situacao <> 'FE' THEN
    RAISE EXCEPTION 'A Ordem de Compra % está %: somente uma ordem Fechada pode ser reaberta.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'PE', data_fechamento = NULL, usuario_fechamento = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- CANCELAR: any order not yet received, calculated or cancelled, and without
-- receipts or producer invoices.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__cancelar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'CANCELAR');
BEGIN
  IF v_situacao IN ('CA', 'RE', 'AC') THEN
    RAISE EXCEPTION 'A Ordem de Compra % está % e não pode ser cancelada.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_pec.recebimento_gado WHERE id_ordem_compra_gado = p_id_ordem_compra_gado)
     OR EXISTS (SELECT 1 FROM orbex_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
    RAISE EXCEPTION 'A Ordem de Compra % tem recebimento ou nota fiscal do produtor e não pode ser cancelada.',
      p_id_ordem_compra_gado;
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'CA', data_fechamento = NULL, usuario_fechamento = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- DESFAZER_CANCELAR: a cancelled order is pending again.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__desfazer_cancelar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'DESFAZER_CANCELAR');
BEGIN
  IF v_situacao <> 'CA' THEN
    RAISE EXCEPTION 'A Ordem de Compra % está % e não tem cancelamento a desfazer.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'PE', data_fechamento = NULL, usuario_fechamento = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- APROVAR: a closed order is approved now by the login.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__aprovar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'APROVAR');
BEGIN
  IF v_situacao <> 'FE' THEN
    RAISE EXCEPTION 'A Ordem de Compra % está %: somente uma ordem Fechada pode ser aprovada.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'AP', data_aprovacao = LOCALTIMESTAMP(0), usuario_aprovacao = upper(session_user)
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;

-- DESFAZER_APROVAR: an approved order is closed again, today, by the login.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_ordem_compra_gado__desfazer_aprovar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := orbex_pec.pkg_ordem_compra_gado__situacao_para_mudar(p_id_ordem_compra_gado, 'DESFAZER_APROVAR');
BEGIN
  IF v_situacao <> 'AP' THEN
    RAISE EXCEPTION 'A Ordem de Compra % está % e não tem aprovação a desfazer.',
      p_id_ordem_compra_gado, orbex_pec.pkg_ordem_compra_gado__descricao_situacao(v_situacao);
  END IF;
  UPDATE orbex_pec.ordem_compra_gado
     SET situacao = 'FE', data_fechamento = current_date, usuario_fechamento = upper(session_user),
         data_aprovacao = NULL, usuario_aprovacao = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END $$;
