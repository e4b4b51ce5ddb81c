-- ORBEX_PEC.PKG_PROPRIEDADE_RURAL_DISTANC: distances from a farm to a company's
-- plant, kept in ORBEX_PEC.PROPRIEDADE_RURAL_DISTANCIA.

-- DISTANCIA_PROPRIEDADE_RURAL(farm, company, kind): kilometres on dirt road for
-- kind 'T' (terra), on paved road for 'A' (asfalto); 0 when the farm has no
-- distance recorded for the company, so that a total of both stays a number.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(
  p_id_propriedade_rural numeric, p_codigo_empresa numeric, p_tipo varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE upper(p_tipo)
                            WHEN 'T' THEN d.distancia_terra
                            WHEN 'A' THEN d.distancia_asfalto
                          END
                     FROM orbex_pec.propriedade_rural_distancia d
                    WHERE d.id_propriedade_rural = p_id_propriedade_rural
                      AND d.codigo_empresa = p_codigo_empresa), 0)
$$;
