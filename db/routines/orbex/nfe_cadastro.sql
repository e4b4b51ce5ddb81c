-- Registration helpers of the NF-e text.
--
-- ORBEX.CODIGO_UF_IBGE(state): the state's two-digit IBGE code (ORBEX_MAT.ESTADO);
-- NULL for an unknown state.
CREATE OR REPLACE FUNCTION orbex.codigo_uf_ibge(p_uf varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT lpad(e.codigo_ibge::text, 2, '0') FROM orbex_mat.estado e WHERE e.uf = upper(trim(p_uf))
$$;

-- ORBEX.COMPLETAR_IE(registration, state, person type): the state registration as
-- the NF-e wants it. Stand-in rule: the registration's digits; a registration
-- without digits is "ISENTO" for a legal entity ('J') and for a rural producer
-- ('P'), and NULL for a natural person ('F'), who has none.
CREATE OR REPLACE FUNCTION orbex.completar_ie(p_ie varchar, p_uf varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN orbex.so_numero(p_ie) IS NOT NULL THEN orbex.so_numero(p_ie)
              WHEN upper(p_tipo) IN ('J', 'P') THEN 'ISENTO' END
$$;
