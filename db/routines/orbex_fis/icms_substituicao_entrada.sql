-- ORBEX_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(invoice), ORBEX_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(invoice):
-- the incoming invoice's ICMS ST base and value, the sums of its tax lines of the
-- tax type "ICMS ST" (ORBEX_FIS.TIPO_IMPOSTO); 0 without such lines.
CREATE OR REPLACE FUNCTION orbex_fis.base_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(t.base_calculo), 0) FROM orbex_mat.tributacao_entrada t
    JOIN orbex_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.codigo_tipo_imposto
   WHERE t.sequencial_nota_entrada = p_nota AND ti.descricao = 'ICMS ST'
$$;
CREATE OR REPLACE FUNCTION orbex_fis.valor_icms_substituicao_entr(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(t.imposto_creditado), 0) FROM orbex_mat.tributacao_entrada t
    JOIN orbex_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.codigo_tipo_imposto
   WHERE t.sequencial_nota_entrada = p_nota AND ti.descricao = 'ICMS ST'
$$;
