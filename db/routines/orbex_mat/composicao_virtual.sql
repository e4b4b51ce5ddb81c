-- COMPOSICAO_VIRTUAL(material): 1 when the stock keeps the material as a virtual
-- composition (ORBEX_MAT.MATERIAL_COMPOSICAO_VIRTUAL), else 0.
CREATE OR REPLACE FUNCTION orbex_mat.composicao_virtual(p_codigo_material numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orbex_mat.material_composicao_virtual m
                            WHERE m.codigo_material = p_codigo_material) THEN 1 ELSE 0 END::numeric
$$;
