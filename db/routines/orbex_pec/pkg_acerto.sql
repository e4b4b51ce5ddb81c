-- ORBEX_PEC.PKG_ACERTO: what the billing detail reads of a settlement.

-- CONCATENA_NOTA_ENTRADA_ACERTO(settlement): the settlement's incoming invoices as
-- "number/series", comma-separated in number order: those of its invoice lines
-- (ACERTO_NOTA_FISCAL), else its own SEQUENCIAL_NOTA_ENTRADA; null when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__concatena_nota_entrada_acerto(p_id_acerto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  WITH notas AS (
    SELECT DISTINCT ne.nota_entrada, ne.serie
      FROM orbex_pec.acerto_nota_fiscal anf
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
     WHERE anf.id_acerto = p_id_acerto
    UNION
    SELECT ne.nota_entrada, ne.serie
      FROM orbex_pec.acerto a
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.sequencial_nota_entrada
     WHERE a.id_acerto = p_id_acerto
       AND NOT EXISTS (SELECT 1 FROM orbex_pec.acerto_nota_fiscal x WHERE x.id_acerto = a.id_acerto))
  SELECT string_agg(nota_entrada::text || '/' || coalesce(serie, ''), ', ' ORDER BY nota_entrada)::varchar
    FROM notas
$$;

-- IMPRIME_DESPESAS_ACESSORIAS(order): 1 when the order's company prints the
-- accessory expenses on the order's invoice (IMPRIME_DESPESAS_ACESSORIAS_OC of its
-- parameters) and the order does not set them aside
-- (DESCONSIDERA_DESPESA_ACESSORIA 1); else 0.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__imprime_despesas_acessorias(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN coalesce(p.imprime_despesas_acessorias_oc, 0) = 1
                                AND coalesce(o.desconsidera_despesa_acessoria, 0) <> 1 THEN 1 ELSE 0 END
                     FROM orbex_pec.ordem_compra_gado o
                     JOIN orbex_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)::numeric
$$;

-- TFSA_UTILIZA(order): 1 when the order's company charges the farm-sanitation
-- levy (UTILIZA_TFSA of its parameters); else 0.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__tfsa_utiliza(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(p.utiliza_tfsa, 0)
                     FROM orbex_pec.ordem_compra_gado o
                     JOIN orbex_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)::numeric
$$;

-- VALOR_DEVOLUCAO_ACERTO(settlement): the value of its returns (the sum of
-- VALOR_TOTAL of its ACERTO_DEVOLUCAO rows); 0 when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__valor_devolucao_acerto(p_id_acerto numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(d.valor_total), 0)::numeric
    FROM orbex_pec.acerto_devolucao d
   WHERE d.id_acerto = p_id_acerto
$$;
