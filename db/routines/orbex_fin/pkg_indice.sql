-- ORBEX_FIN.PKG_INDICE.
--
-- CIFRA_MOEDA(index): the currency symbol of a currency index ("R$", "US$");
-- null for an unknown index or one without a symbol.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_indice__cifra_moeda(p_codigo_indice numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT i.cifra::varchar FROM orbex_fin.indice i WHERE i.codigo_indice = p_codigo_indice
$$;
