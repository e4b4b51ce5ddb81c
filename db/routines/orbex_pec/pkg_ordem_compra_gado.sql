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
