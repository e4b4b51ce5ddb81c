-- Totals of an outgoing invoice's tax lines (ORBEX_FIS.TRIBUTACAO_SAIDA), as the
-- NF-e text states them.
--
-- ORBEX_FIS.BASE_ICMS(invoice), ORBEX_FIS.VALOR_ICMS(invoice): the base and the
-- debited tax of its ICMS lines (tax type 1) of taxation type 1 (taxed);
-- ORBEX_FIS.BASE_ICMS_SUBSTITUICAO, ORBEX_FIS.VALOR_ICMS_SUBSTITUICAO: the same of
-- its ICMS lines of taxation type 5 (substitution). 0 without such lines.
CREATE OR REPLACE FUNCTION orbex_fis.base_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0) FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1 AND coalesce(codigo_tipo_tributacao, 1) = 1
$$;
CREATE OR REPLACE FUNCTION orbex_fis.valor_icms(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_debitado), 0) FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1 AND coalesce(codigo_tipo_tributacao, 1) = 1
$$;
CREATE OR REPLACE FUNCTION orbex_fis.base_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0) FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5
$$;
CREATE OR REPLACE FUNCTION orbex_fis.valor_icms_substituicao(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_debitado), 0) FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_nota AND codigo_tipo_imposto = 1 AND codigo_tipo_tributacao = 5
$$;
