-- ORBEX_PEC.PKG_CLASSIFICACAO_PESAGEM.
--
-- VALOR_DESCONTO_POR_INDICE(class, currency index): the discount of a weight
-- class in the currency of an index (CLASSIFICACAO_PESAGEM_INDICE); 0 when the
-- class has no value for that index.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(
  p_id_classificacao_pesagem numeric, p_codigo_indice numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT ci.valor_desconto
                     FROM orbex_pec.classificacao_pesagem_indice ci
                    WHERE ci.id_classificacao_pesagem = p_id_classificacao_pesagem
                      AND ci.codigo_indice = p_codigo_indice), 0)
$$;
