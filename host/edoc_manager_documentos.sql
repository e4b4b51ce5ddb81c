-- The plant's documents that the demo's stand-in e-doc manager knows, one a line
-- (tab-separated): access key, the manager's situation word, cStat, reason,
-- protocol, authorisation date, number and series. Documents still being typed or in
-- process never reached the manager, except the EPEC ones: registered in contingency,
-- the manager holds them and has them authorised once they are transmitted.
(SELECT nf.chave_acesso,
       CASE nf.situacao WHEN 'A' THEN 'AUTORIZADA' WHEN 'P' THEN 'AUTORIZADA' WHEN 'C' THEN 'CANCELADA' ELSE 'DENEGADA' END,
       CASE nf.situacao WHEN 'A' THEN '100' WHEN 'P' THEN '100' WHEN 'C' THEN '135' ELSE '301' END,
       CASE nf.situacao WHEN 'A' THEN 'Autorizado o uso da NF-e' WHEN 'P' THEN 'Autorizado o uso da NF-e' WHEN 'C' THEN 'Evento registrado e vinculado a NF-e'
            ELSE 'Uso Denegado: Irregularidade fiscal do emitente' END,
       coalesce(nf.numero_protocolo, '1' || lpad(nf.id_nota_fiscal::text, 14, '0')),
       to_char(coalesce(nf.data_autorizacao, nf.data_emissao), 'DD/MM/YYYY HH24:MI:SS'),
       nf.numero_documento, nf.serie
  FROM orbex_nfe.nota_fiscal nf
 WHERE nf.chave_acesso IS NOT NULL
   AND (nf.situacao IN ('A', 'C', 'G') OR (nf.situacao = 'P' AND nf.forma_emissao = 4))
 ORDER BY nf.id_nota_fiscal)
-- The authorised CT-e of the transport documents' trip (db/demo/98_transporte_documentos.sql).
UNION ALL
(SELECT c.chave_acesso, 'AUTORIZADA', '100', 'Autorizado o uso do CT-e', c.numero_protocolo,
       to_char(c.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), c.numero_documento, c.serie
  FROM orbex_fis.cte c
 WHERE c.id_cte BETWEEN 995700 AND 995799 AND c.situacao = 'A' AND c.chave_acesso IS NOT NULL
 ORDER BY c.id_cte);
