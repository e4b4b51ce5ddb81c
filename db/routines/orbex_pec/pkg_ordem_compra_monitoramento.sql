-- ORBEX_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO: the geo-monitoring of the orders' farms.

-- STATUS_MONITORAMENTO: the state of the order's farms at the monitoring service.
--
-- Every farm the order buys from counts: its farm and, when the cattle are received
-- on another one, the receiving farm. A farm's state is that of its newest request
-- of the order that the service took (one with an ID_SOLICITACAO); a request that
-- failed before reaching the service (no ID_SOLICITACAO) says nothing about the farm
-- and is passed over.
--   no such request                           'Não Solicitado'
--   open or being analysed (0, 1)             'Em Análise'
--   answered (2) with verdict 1, 2 or 3       'Liberado', 'Alerta', 'Bloqueado'
--   answered (2) without a verdict yet        'Em Análise'
--   insufficient data (3)                     'Dados Insuficientes'
-- The order shows its worst farm, in this order: 'Bloqueado', 'Alerta', 'Dados
-- Insuficientes', 'Não Solicitado', 'Em Análise', 'Liberado'; so the order reads
-- 'Liberado' only when every farm is released. An unknown order, or one without a
-- farm: 'Não Solicitado'.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_ordem_compra_monitoramento__status_monitoramento(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT e.estado
              FROM orbex_pec.ordem_compra_gado o
             CROSS JOIN LATERAL (VALUES (o.id_propriedade_rural),
                                        (NULLIF(o.id_propriedade_rural_receb, 0))) f (id_propriedade_rural)
             CROSS JOIN LATERAL (
                   SELECT COALESCE(
                            (SELECT CASE
                                      WHEN m.situacao_solicitacao = 2 THEN
                                        CASE m.situacao_monitoramento WHEN 1 THEN 'Liberado' WHEN 2 THEN 'Alerta'
                                                                      WHEN 3 THEN 'Bloqueado' ELSE 'Em Análise' END
                                      WHEN m.situacao_solicitacao = 3 THEN 'Dados Insuficientes'
                                      ELSE 'Em Análise'
                                    END
                               FROM orbex_pec.ordem_compra_monitoramento m
                              WHERE m.id_ordem_compra_gado = o.id_ordem_compra_gado
                                AND m.id_propriedade_rural = f.id_propriedade_rural
                                AND m.id_solicitacao IS NOT NULL
                              ORDER BY m.id_ordem_compra_monitoramento DESC
                              LIMIT 1),
                            'Não Solicitado') AS estado) e
             WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
               AND f.id_propriedade_rural IS NOT NULL
             ORDER BY array_position(ARRAY['Bloqueado', 'Alerta', 'Dados Insuficientes', 'Não Solicitado',
                                           'Em Análise', 'Liberado']::text[], e.estado::text)
             LIMIT 1),
           'Não Solicitado')::varchar
$$;
