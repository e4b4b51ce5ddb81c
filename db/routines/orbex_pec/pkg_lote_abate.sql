-- ORBEX_PEC.PKG_LOTE_ABATE: the producer invoices behind a slaughter lot or a
-- settlement, as the billing lists them. Each invoice is written
-- "species number/series" (NFP 3101/U, NFE 3120/890), comma-separated in number
-- order; null when there is none.

-- NOTAS_FISCAIS_ACERTO(settlement): the producer invoices linked to the settlement
-- (NOTA_FISCAL_PRODUTOR.ID_ACERTO).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__notas_fiscais_acerto(p_id_acerto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.especie, 'NFP') || ' ' || n.numero_nota_fiscal_produtor || '/' || coalesce(n.serie, ''),
                    ', ' ORDER BY n.numero_nota_fiscal_produtor, n.id_nota_fiscal_produtor)::varchar
    FROM orbex_pec.nota_fiscal_produtor n
   WHERE n.id_acerto = p_id_acerto
$$;

-- NOTAS_FISCAIS(lot): the producer invoices of the lot's purchase order.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__notas_fiscais(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(coalesce(n.especie, 'NFP') || ' ' || n.numero_nota_fiscal_produtor || '/' || coalesce(n.serie, ''),
                    ', ' ORDER BY n.numero_nota_fiscal_produtor, n.id_nota_fiscal_produtor)::varchar
    FROM orbex_pec.lote_abate l
    JOIN orbex_pec.nota_fiscal_produtor n ON n.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- What the purchase order's lot list shows of a lot. A lot's pens are its
-- LOTE_ABATE_CURRAL rows; through their receipt items they reach the receipts,
-- whose owner and farm are the lot's farmer and origin. Several values are
-- comma-separated in name order; null when there is none.

-- CURRAIS(lot): the numbers of the lot's pens (the pen's description when it
-- has no number).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__currais(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.nome, ', ' ORDER BY d.nome)::varchar
    FROM (SELECT DISTINCT coalesce(c.numero_curral, c.descricao) AS nome
            FROM orbex_pec.lote_abate_curral lc
            LEFT JOIN orbex_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
            JOIN orbex_pec.curral c ON c.id_curral = coalesce(lc.id_curral, i.id_curral)
           WHERE lc.id_lote_abate = p_id_lote_abate) d
$$;

-- NOME_PECUARISTA_LOTE(lot): the owners of the receipts behind the lot's pens.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__nome_pecuarista_lote(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.nome, ', ' ORDER BY d.nome)::varchar
    FROM (SELECT DISTINCT e.nome
            FROM orbex_pec.lote_abate_curral lc
            JOIN orbex_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
            JOIN orbex_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
            JOIN orbex_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
           WHERE lc.id_lote_abate = p_id_lote_abate) d
$$;

-- NOME_PECUARISTA(order): the owners of the order's receipts.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__nome_pecuarista(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.nome, ', ' ORDER BY d.nome)::varchar
    FROM (SELECT DISTINCT e.nome
            FROM orbex_pec.recebimento_gado r
            JOIN orbex_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
           WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado) d
$$;

-- PROPRIEDADE_RURAL_LOTE(lot): the farms of the receipts behind the lot's pens.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__propriedade_rural_lote(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.nome, ', ' ORDER BY d.nome)::varchar
    FROM (SELECT DISTINCT p.descricao AS nome
            FROM orbex_pec.lote_abate_curral lc
            JOIN orbex_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
            JOIN orbex_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
            JOIN orbex_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural
           WHERE lc.id_lote_abate = p_id_lote_abate) d
$$;

-- PROPRIEDADE_RURAL(order): the farms of the order's receipts.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__propriedade_rural(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.nome, ', ' ORDER BY d.nome)::varchar
    FROM (SELECT DISTINCT p.descricao AS nome
            FROM orbex_pec.recebimento_gado r
            JOIN orbex_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural
           WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado) d
$$;

-- QUANTIDADE_GRAXARIA(lot): heads of the lot sent to the rendering plant, i.e.
-- its carcass weighings whose typification is condemned (GRAXARIA 1); 0 when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__quantidade_graxaria(p_id_lote_abate numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric
    FROM orbex_pec.carcaca_pesagem w
    JOIN orbex_pec.tipificacao_gado t ON t.id_tipificacao_gado = w.id_tipificacao_gado
   WHERE w.id_lote_abate = p_id_lote_abate
     AND t.graxaria = 1
$$;

-- LIBERAR_FATURAMENTO(lot): the lot becomes billable: DATA_LIBERACAO_FAT is
-- stamped with the time and USUARIO_LIBERACAO_FAT with the login; its order, when
-- not yet released, takes the same time (the billing window lists released orders). Raises, and
-- changes nothing, for an unknown lot or one already released (directly or
-- through the workflow). The lot row is locked, so two sessions cannot both
-- release it.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__liberar_faturamento(p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_liberado timestamp;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_LOTE_ABATE.LIBERAR_FATURAMENTO', p_id_lote_abate::text);
  SELECT coalesce(data_liberacao_fat, data_liberacao_fat_wf) INTO v_liberado
    FROM orbex_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
  IF v_liberado IS NOT NULL THEN
    RAISE EXCEPTION 'O lote % já foi liberado para o faturamento.', p_id_lote_abate;
  END IF;
  UPDATE orbex_pec.lote_abate
     SET data_liberacao_fat = LOCALTIMESTAMP(0), usuario_liberacao_fat = upper(session_user)
   WHERE id_lote_abate = p_id_lote_abate;
  UPDATE orbex_pec.ordem_compra_gado o
     SET data_liberacao_fat = LOCALTIMESTAMP(0)
    FROM orbex_pec.lote_abate l
   WHERE l.id_lote_abate = p_id_lote_abate AND o.id_ordem_compra_gado = l.id_ordem_compra_gado
     AND o.data_liberacao_fat IS NULL;
END $$;

-- DESFAZER_LIBERACAO_FATURAMENTO(lot): the lot is no longer billable: both
-- release dates and the user are cleared. Raises, and changes nothing, for an
-- unknown lot, one that is not released, or one taken into a settlement that is
-- not cancelled (the settlement rests on the released prices). The order stops being
-- released when none of its lots is released any more.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__desfazer_liberacao_faturamento(p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_liberado timestamp;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_LOTE_ABATE.DESFAZER_LIBERACAO_FATURAMENTO', p_id_lote_abate::text);
  SELECT coalesce(data_liberacao_fat, data_liberacao_fat_wf) INTO v_liberado
    FROM orbex_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
  IF v_liberado IS NULL THEN
    RAISE EXCEPTION 'O lote % não está liberado para o faturamento.', p_id_lote_abate;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_pec.acerto_lote al
               JOIN orbex_pec.acerto a ON a.id_acerto = al.id_acerto
              WHERE al.id_lote_abate = p_id_lote_abate AND a.cancelado = 0) THEN
    RAISE EXCEPTION 'O lote % já está em um acerto; a liberação para o faturamento não pode ser desfeita.', p_id_lote_abate;
  END IF;
  UPDATE orbex_pec.lote_abate
     SET data_liberacao_fat = NULL, data_liberacao_fat_wf = NULL, usuario_liberacao_fat = NULL
   WHERE id_lote_abate = p_id_lote_abate;
  UPDATE orbex_pec.ordem_compra_gado o
     SET data_liberacao_fat = NULL
    FROM orbex_pec.lote_abate l
   WHERE l.id_lote_abate = p_id_lote_abate AND o.id_ordem_compra_gado = l.id_ordem_compra_gado
     AND NOT EXISTS (SELECT 1 FROM orbex_pec.lote_abate x
                      WHERE x.id_ordem_compra_gado = l.id_ordem_compra_gado
                        AND coalesce(x.data_liberacao_fat, x.data_liberacao_fat_wf) IS NOT NULL);
END $$;

-- ADIANTA_ABATE / RETARDA_ABATE(lot, date, company, line): the lot changes places
-- with its neighbour one place earlier (later) in the sequence of the lots of that
-- slaughter date whose orders are of the company and of the line (line 0: any line).
-- The first (last) lot of the day stays where it is; lots with the same SEQUENCIA
-- are told apart by their NUMERO_LOTE and key.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__move_abate(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric, p_passo integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_ordem   numeric[];
  v_lotes   numeric[];
  v_pos     integer;
  v_vizinho integer;
BEGIN
  SELECT array_agg(l.id_lote_abate ORDER BY l.sequencia, l.numero_lote, l.id_lote_abate),
         array_agg(l.sequencia ORDER BY l.sequencia, l.numero_lote, l.id_lote_abate)
    INTO v_lotes, v_ordem
    FROM orbex_pec.lote_abate l
    JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
   WHERE trunc(l.data) = trunc(p_data)
     AND o.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_id_linha_producao, 0) = 0 OR o.id_linha_producao = p_id_linha_producao);
  v_pos := array_position(v_lotes, p_id_lote_abate);
  IF v_pos IS NULL THEN
    RAISE EXCEPTION 'Lote % não pertence à escala de abate do dia.', p_id_lote_abate;
  END IF;
  v_vizinho := v_pos + p_passo;
  IF v_vizinho < 1 OR v_vizinho > array_length(v_lotes, 1) THEN
    RETURN;
  END IF;
  -- The places are renumbered 1..n first, so that equal sequences move as well.
  UPDATE orbex_pec.lote_abate l
     SET sequencia = CASE WHEN x.pos = v_pos THEN v_vizinho WHEN x.pos = v_vizinho THEN v_pos ELSE x.pos END
    FROM unnest(v_lotes) WITH ORDINALITY AS x(id, pos)
   WHERE l.id_lote_abate = x.id;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__adianta_abate(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_lote_abate__move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, -1);
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__retarda_abate(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_lote_abate__move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, 1);
END $$;

-- VENCIMENTO_ACERTO(lot): the due dates of the payment lines of the lot's live
-- settlements, "dd/mm/yyyy" in date order, comma-separated; null when there is none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate__vencimento_acerto(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(d.data, 'DD/MM/YYYY'), ', ' ORDER BY d.data)::varchar
    FROM (SELECT DISTINCT fp.data::date AS data
            FROM orbex_pec.acerto_lote al
            JOIN orbex_pec.acerto a ON a.id_acerto = al.id_acerto AND coalesce(a.cancelado, 0) = 0
            JOIN orbex_pec.acerto_forma_pagamento fp ON fp.id_acerto = a.id_acerto
           WHERE al.id_lote_abate = p_id_lote_abate AND fp.data IS NOT NULL) d
$$;
