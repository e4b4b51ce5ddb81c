-- ORBEX_FIN.PROCURA_CONTA_EMPENHO(commitment, company, cost object): the accounting
-- account a posting of the commitment for that company and object goes to — the
-- CONTA of its ORBEX_GER.EMPENHO_CONTA row (an empty object is object 0); null when
-- the company does not charge the commitment to that object.
CREATE OR REPLACE FUNCTION orbex_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                          p_codigo_objeto_custo numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT ec.conta FROM orbex_ger.empenho_conta ec
   WHERE ec.codigo_empenho = p_codigo_empenho AND ec.codigo_empresa = p_codigo_empresa
     AND ec.codigo_objeto_custo = coalesce(p_codigo_objeto_custo, 0)
$$;
