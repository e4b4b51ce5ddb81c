-- What the slaughter romaneio of a lot (layout N) reads besides its tables.

-- PKG_REGISTRO_ABATE.GTA_LOTE_ABATE(order, lot, 0): the transit permits of the lot,
-- else of its order, "number/series" comma-separated in number order; null when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_registro_abate__gta_lote_abate(
  p_id_ordem_compra_gado numeric, p_id_lote_abate numeric, p_tipo numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(g.numero_gta || coalesce('/' || g.serie, ''), ', ' ORDER BY g.numero_gta)::varchar
    FROM orbex_pec.gta g
   WHERE g.id_ordem_compra_gado = p_id_ordem_compra_gado
     AND (g.id_lote_abate = p_id_lote_abate
          OR NOT EXISTS (SELECT 1 FROM orbex_pec.gta x
                          WHERE x.id_ordem_compra_gado = p_id_ordem_compra_gado AND x.id_lote_abate IS NOT NULL))
$$;

-- PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA(order): the Funrural rate of the order's
-- farmer, as the order editor works it out: none unless the farmer's invoices show
-- it; the company's rate for its person type under the general rule ('R'), the
-- farmer's own under a fixed one ('F').
CREATE OR REPLACE FUNCTION orbex_pec.pkg_parametros__aliquta_funrural_pecuarista(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((
    SELECT CASE WHEN coalesce(p.destaca_funrural, 0) <> 1 THEN 0
                WHEN coalesce(p.incidencia_funrural, 'R') = 'R'
                  THEN CASE WHEN p.tipo_pessoa = 'F' THEN pa.funrural_pessoa_fisica ELSE pa.funrural_pessoa_juridica END
                WHEN p.incidencia_funrural = 'F' THEN p.aliquota_funrural
                ELSE 0 END
      FROM orbex_pec.ordem_compra_gado o
      JOIN orbex_pec.pecuarista p ON p.id_entidade = o.id_entidade_proprietario
      LEFT JOIN orbex_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)
$$;

-- PKG_PARAMETROS.VALOR_FUNDESA_CABECA(order, species): the Fundesa levied per head by
-- the order's company (the same for every species here).
CREATE OR REPLACE FUNCTION orbex_pec.pkg_parametros__valor_fundesa_cabeca(
  p_id_ordem_compra_gado numeric, p_id_especie_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT pa.valor_fundesa_cabeca
                     FROM orbex_pec.ordem_compra_gado o
                     JOIN orbex_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)
$$;
