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
