-- ORBEX_FRO.PKG_EQUIPAMENTO, as far as the NF-e text calls it.
--
-- UF_PLACA(plate): the state where the fleet's vehicle or trailer of that plate is
-- registered (ORBEX_FRO.EQUIPAMENTO), compared without "-", blanks and dots and in
-- upper case; null for a plate the fleet does not know.
CREATE OR REPLACE FUNCTION orbex_fro.pkg_equipamento__uf_placa(p_placa varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT max(uf) FROM orbex_fro.equipamento
   WHERE upper(translate(placa, '- .', '')) = upper(translate(p_placa, '- .', ''))
$$;
