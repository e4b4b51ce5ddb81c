-- ORBEX_PEC.PKG_CARCACA_PESAGEM and the weighing closing of PKG_LOTE_ABATE, as the
-- reclassification dialog closes a lot. Each call is recorded in
-- ORBEX_PEC.LOG_CHAMADA_PACOTE ("routine", "lot,company").
-- * ATUALIZA_BONUS_TIPIFICACAO(lot, company): every weighing of the lot takes the
--   bonus of its typification (TIPIFICACAO_GADO.BONUS, 0 without one) in
--   BONUS_TIPIFICACAO.
-- * ENCERRAR_PESAGEM(lot, company): the lot's weighing is closed: DATA_ENCERRAMENTO
--   takes the time and USUARIO_ENCERRAMENTO the login. Raises, and changes nothing,
--   for an unknown lot or one already closed; the lot row is locked, so two sessions
--   cannot both close it.

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_carcaca_pesagem__atualiza_bonus_tipificacao(
  p_id_lote_abate numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('atualiza_bonus_tipificacao', p_id_lote_abate || ',' || p_codigo_empresa);
  UPDATE orbex_pec.carcaca_pesagem cp
     SET bonus_tipificacao = coalesce((SELECT t.bonus FROM orbex_pec.tipificacao_gado t
                                        WHERE t.id_tipificacao_gado = cp.id_tipificacao_gado), 0)
   WHERE cp.id_lote_abate = p_id_lote_abate;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_lote_abate__encerrar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_encerramento timestamp;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('encerrar_pesagem', p_id_lote_abate || ',' || p_codigo_empresa);
  SELECT data_encerramento INTO v_encerramento FROM orbex_pec.lote_abate
   WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
  IF v_encerramento IS NOT NULL THEN
    RAISE EXCEPTION 'O lote de abate % já foi encerrado.', p_id_lote_abate;
  END IF;
  UPDATE orbex_pec.lote_abate
     SET data_encerramento = localtimestamp(0), usuario_encerramento = upper(session_user)
   WHERE id_lote_abate = p_id_lote_abate;
END $$;
