-- ORBEX_MAT.SITUACAO_FORNECEDOR(supplier): 'B' blocked (BLOQUEADO 1), else the
-- supplier's SITUACAO ('A' active, 'I' inactive); null for an unknown supplier.
CREATE OR REPLACE FUNCTION orbex_mat.situacao_fornecedor(p_fornecedor numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(f.bloqueado, 0) = 1 THEN 'B' ELSE coalesce(f.situacao, 'A') END::varchar
    FROM orbex_mat.fornecedor f WHERE f.codigo_fornecedor = p_fornecedor
$$;
