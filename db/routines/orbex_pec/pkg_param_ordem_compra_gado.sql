-- ORBEX_PEC.PKG_PARAM_ORDEM_COMPRA_GADO: the company's purchase-order switches.

-- UNIDADE_COMPRA(company): the unit prices are negotiated in, as the screens and
-- statements compare it: '@' for the arroba (stored 'A'), otherwise the stored
-- code; null for a company without purchase-order parameters.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_param_ordem_compra_gado__unidade_compra(p_codigo_empresa numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p.unidade_compra = 'A' THEN '@' ELSE p.unidade_compra END::varchar
    FROM orbex_pec.parametro_ordem_compra_gado p
   WHERE p.codigo_empresa = p_codigo_empresa
$$;
