-- Natures of operation of an outgoing invoice, as its NF-e text states them.
--
-- ORBEX_VEN.CONCATENA_CFOP_SAIDA(invoice): the distinct natures of its tax lines in
-- ascending order, each as its code and name, joined by " / ". Stand-in rule; NULL
-- without tax lines.
CREATE OR REPLACE FUNCTION orbex_ven.concatena_cfop_saida(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(x.texto, ' / ' ORDER BY x.codigo)::varchar
    FROM (SELECT DISTINCT t.codigo_natureza_operacao codigo,
                 trunc(t.codigo_natureza_operacao)::text || ' ' || coalesce(trim(n.nome), '') texto
            FROM orbex_fis.tributacao_saida t
            LEFT JOIN orbex_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
           WHERE t.sequencial_nota_saida = p_nota AND t.codigo_natureza_operacao IS NOT NULL) x
$$;

-- ORBEX_VEN.CODIGO_NATUREZA(invoice): the invoice's main nature of operation, the
-- smallest nature of its tax lines as an integer; NULL without tax lines.
CREATE OR REPLACE FUNCTION orbex_ven.codigo_natureza(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT trunc(min(codigo_natureza_operacao)) FROM orbex_fis.tributacao_saida WHERE sequencial_nota_saida = p_nota
$$;

-- ORBEX_VEN.DESCRICAO_NATUREZA(invoice): the name of the invoice's main nature of
-- operation (the one CODIGO_NATUREZA gives), as the invoice screens show it (its
-- description when it has no such name); NULL without tax lines.
CREATE OR REPLACE FUNCTION orbex_ven.descricao_natureza(p_nota numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT trim(coalesce(n.nome, n.descricao))::varchar FROM orbex_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao = orbex_ven.codigo_natureza(p_nota)
   ORDER BY n.codigo_natureza_operacao LIMIT 1
$$;
