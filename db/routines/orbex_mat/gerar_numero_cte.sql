-- ORBEX_MAT.GERAR_NUMERO_CTE(company): the next number of the company's electronic
-- freight bills in production: one more than the highest bill number of the company,
-- 1 for a company without bills. The caller serialises numbering and insert.
CREATE OR REPLACE FUNCTION orbex_mat.gerar_numero_cte(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT coalesce(max(numero_ctrc), 0) + 1 FROM orbex_pec.frete_ctrc WHERE codigo_empresa = p_codigo_empresa);
END $$;
