-- ORBEX_MAT.GERAR_NUMERO_NFE(company, kind, series, species): the next number of the
-- company's range of one series (and species, when given), for the categories that
-- number their NF-e in a specific series: one more than the greatest number of the
-- company's outgoing invoices, its own incoming invoices of origin 'F' or 'D' and its
-- NF-e of that series and species; 1 for a range without any. The kind is accepted
-- as the callers pass it.
CREATE OR REPLACE FUNCTION orbex_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar, p_serie varchar,
                                                      p_especie varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(n), 0) + 1
    FROM (SELECT max(nf.numero_documento) n FROM orbex_nfe.nota_fiscal nf
           WHERE nf.codigo_empresa = p_codigo_empresa AND coalesce(nf.emitente, 0) = 0
             AND nf.serie = p_serie AND (p_especie IS NULL OR upper(nf.especie) = upper(p_especie))
          UNION ALL
          SELECT max(ne.nota_entrada) FROM orbex_mat.nota_entrada ne
           WHERE ne.codigo_empresa = p_codigo_empresa AND ne.origem IN ('F', 'D')
             AND coalesce(ne.acerto_pessoa_juridica, 0) = 0
             AND ne.serie = p_serie AND (p_especie IS NULL OR upper(ne.especie) = upper(p_especie))
          UNION ALL
          SELECT max(ns.nota_saida) FROM orbex_mat.nota_saida ns
           WHERE ns.codigo_empresa = p_codigo_empresa
             AND ns.serie = p_serie AND (p_especie IS NULL OR upper(ns.especie) = upper(p_especie))) x
$$;

-- ORBEX_MAT.GERAR_NUMERO_NFE(company, document kind): the next number of the
-- company's NF-e in production. Stand-in rule: the company's electronic documents
-- share one numbering whatever the kind ('NE' cattle invoices, 'DEM' their returns,
-- 'NS' outgoing): one more than the greatest number the company used so far in its
-- own NF-e (ORBEX_NFE.NOTA_FISCAL issued by the plant), its own incoming invoices
-- (origin 'F' or 'D', not numbered by a farmer) and its outgoing invoices, of any
-- species and series; 1 for a company without any. Two kinds have a range of their
-- own, the series their invoices carry: 'NSP' the rural-producer NF-e (the company's
-- SERIE_NFE_SAI_PRODUTOR_RURAL) and 'NFS' the electronic service invoices (its
-- ESPECIE_NFSE and SERIE_NFSE), each over the company's outgoing invoices and NF-e of
-- that series. The callers number by species and series themselves outside NF-e
-- production; in production the one range keeps the numbers that the plant's
-- emitter already used out of any new invoice. The caller serialises numbering and
-- insert (a transaction-scoped lock).
CREATE OR REPLACE FUNCTION orbex_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_tipo varchar)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE upper(p_tipo)
           WHEN 'NSP' THEN orbex_mat.gerar_numero_nfe(p_codigo_empresa, p_tipo,
                             (SELECT p.serie_nfe_sai_produtor_rural FROM orbex_ven.parametros p
                               WHERE p.codigo_empresa = p_codigo_empresa), NULL)
           WHEN 'NFS' THEN orbex_mat.gerar_numero_nfe(p_codigo_empresa, p_tipo,
                             (SELECT p.serie_nfse FROM orbex_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa),
                             (SELECT p.especie_nfse FROM orbex_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa))
           ELSE (SELECT coalesce(max(n), 0) + 1
    FROM (SELECT max(nf.numero_documento) n FROM orbex_nfe.nota_fiscal nf
           WHERE nf.codigo_empresa = p_codigo_empresa AND coalesce(nf.emitente, 0) = 0
          UNION ALL
          SELECT max(ne.nota_entrada) FROM orbex_mat.nota_entrada ne
           WHERE ne.codigo_empresa = p_codigo_empresa AND ne.origem IN ('F', 'D')
             AND coalesce(ne.acerto_pessoa_juridica, 0) = 0
          UNION ALL
          SELECT max(ns.nota_saida) FROM orbex_mat.nota_saida ns
           WHERE ns.codigo_empresa = p_codigo_empresa) x)
         END
$$;
