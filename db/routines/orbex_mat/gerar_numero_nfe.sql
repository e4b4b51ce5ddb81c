-- ORBEX_MAT.GERAR_NUMERO_NFE(company, kind): the next NF-e number of the company.
-- Stand-in rule: one more than the greatest number the company used in the species
-- and series of the kind ('NE' cattle invoices, 'DEM' their returns, from
-- ORBEX_VEN.PARAMETROS), over its outgoing invoices and its incoming invoices of
-- origin 'F' or 'D'; 1 when there is none.
CREATE OR REPLACE FUNCTION orbex_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  WITH p AS (
    SELECT CASE WHEN p_tipo = 'DEM' THEN especie_dev_materia_prima ELSE especie_materia_prima END especie,
           CASE WHEN p_tipo = 'DEM' THEN serie_dev_materia_prima ELSE serie_materia_prima END serie
      FROM orbex_ven.parametros WHERE codigo_empresa = p_codigo_empresa)
  SELECT coalesce(max(n), 0) + 1
    FROM (SELECT ne.nota_entrada n FROM orbex_mat.nota_entrada ne, p
           WHERE ne.codigo_empresa = p_codigo_empresa AND ne.origem IN ('F', 'D')
             AND upper(ne.especie) = upper(p.especie) AND ne.serie = p.serie
          UNION ALL
          SELECT ns.nota_saida FROM orbex_mat.nota_saida ns, p
           WHERE ns.codigo_empresa = p_codigo_empresa AND ns.serie = p.serie
             AND upper(ns.especie) = upper(p.especie)) x
$$;
