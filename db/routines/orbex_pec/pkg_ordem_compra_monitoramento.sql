-- ORBEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO: the geo-monitoring of the orders' farms.

-- STATUS_MONITORAMENTO: the state of the order's newest monitoring request (the
-- greatest ID_ORDEM_COMPRA_MONITORAMENTO of the order). No request: "Não
-- Solicitado". A request answered by the service (SITUACAO_SOLICITACAO 2) gives
-- its verdict: 1 "Liberado", 2 "Alerta", 3 "Bloqueado", 0 or none "Em Análise".
-- A request answered with insufficient data (3): "Dados Insuficientes". Any other
-- request (open or being analysed): "Em Análise".
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_monitoramento__status_monitoramento(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT CASE
                     WHEN m.situacao_solicitacao = 2 THEN
                       CASE m.situacao_monitoramento WHEN 1 THEN 'Liberado' WHEN 2 THEN 'Alerta'
                                                     WHEN 3 THEN 'Bloqueado' ELSE 'Em Análise' END
                     WHEN m.situacao_solicitacao = 3 THEN 'Dados Insuficientes'
                     ELSE 'Em Análise'
                   END
              FROM orbex_pec.ordem_compra_monitoramento m
             WHERE m.id_ordem_compra_gado = p_id_ordem_compra_gado
             ORDER BY m.id_ordem_compra_monitoramento DESC
             LIMIT 1),
           'Não Solicitado')::varchar
$$;
