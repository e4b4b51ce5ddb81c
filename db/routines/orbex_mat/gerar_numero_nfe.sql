-- ORBEX_MAT.GERAR_NUMERO_NFE(company, document kind): the next number of the
-- company's NF-e in production. Stand-in rule: all the company's electronic
-- documents share one numbering, whatever the kind ('NE' cattle invoices, 'DEM'
-- their returns, 'NS' outgoing): one more than the greatest number the company used
-- so far in its own NF-e (ORBEX_NFE.NOTA_FISCAL issued by the plant), its own
-- incoming invoices (origin 'F' or 'D', not numbered by a farmer) and its outgoing
-- invoices, of any species and series; 1 for a company without any. The callers
-- number by species and series themselves outside NF-e production; in production
-- the one range keeps the numbers that the plant's emitter already used out of any
-- new invoice. The caller serialises numbering and insert (a transaction-scoped lock).
CREATE OR REPLACE FUNCTION orbex_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(n), 0) + 1
    FROM (SELECT max(nf.numero_documento) n FROM orbex_nfe.nota_fiscal nf
           WHERE nf.codigo_empresa = p_codigo_empresa AND coalesce(nf.emitente, 0) = 0
          UNION ALL
          SELECT max(ne.nota_entrada) FROM orbex_mat.nota_entrada ne
           WHERE ne.codigo_empresa = p_codigo_empresa AND ne.origem IN ('F', 'D')
             AND coalesce(ne.acerto_pessoa_juridica, 0) = 0
          UNION ALL
          SELECT max(ns.nota_saida) FROM orbex_mat.nota_saida ns
           WHERE ns.codigo_empresa = p_codigo_empresa) x
$$;
