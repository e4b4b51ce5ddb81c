-- ORBEX_PEC.PKG_ESCALA_ORDEM_COMPRA: the slaughter scale of the purchase orders.

-- SITUACAO_PREVISAO_EMPRESA: 'F' when the forecast of the production line for the
-- day of the date given was closed (ESCALA_ABATE_PREVISAO), 'P' (open) otherwise.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_escala_ordem_compra__situacao_previsao_empresa(
  p_id_linha_producao numeric, p_data_abate timestamp)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orbex_pec.escala_abate_previsao e
                            WHERE e.id_linha_producao = p_id_linha_producao
                              AND e.data_abate >= date_trunc('day', p_data_abate)
                              AND e.data_abate < date_trunc('day', p_data_abate) + INTERVAL '1 day'
                              AND e.situacao = 'F')
              THEN 'F' ELSE 'P' END::varchar
$$;

-- FECHAR_PREVISAO_ESCALA / REABRIR_PREVISAO_ESCALA: close or reopen the forecast of a
-- production line for the day of the date given (the state SITUACAO_PREVISAO_EMPRESA
-- reads), recording who did it.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_escala_ordem_compra__fechar_previsao_escala(
  p_id_linha_producao numeric, p_data_abate timestamp)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.escala_abate_previsao (id_linha_producao, data_abate, situacao, usuario)
  VALUES (p_id_linha_producao, date_trunc('day', p_data_abate), 'F', upper(session_user))
  ON CONFLICT (id_linha_producao, data_abate) DO UPDATE SET situacao = 'F', usuario = EXCLUDED.usuario;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_escala_ordem_compra__reabrir_previsao_escala(
  p_id_linha_producao numeric, p_data_abate timestamp)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orbex_pec.escala_abate_previsao
     SET situacao = 'P', usuario = upper(session_user)
   WHERE id_linha_producao = p_id_linha_producao
     AND data_abate >= date_trunc('day', p_data_abate)
     AND data_abate < date_trunc('day', p_data_abate) + INTERVAL '1 day';
END $$;
