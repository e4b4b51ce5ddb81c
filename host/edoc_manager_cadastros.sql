-- The registry the demo's stand-in e-doc manager answers from, read from the demo
-- plant (scripts/run-demo.sh): every company farmer and every farm with a CNPJ of
-- its own, one tab-separated line each (see edoc_manager_demo.cpp).
-- "Pecuária Três Irmãos Ltda" (entity 233) is reported not active (cSit 0), so the
-- demo shows the refusal of a settlement of an inactive company farmer.
SELECT regexp_replace(d.cnpj, '[^0-9]', '', 'g'), coalesce(ci.uf, ''),
       coalesce(e.rg_inscricao, ''), CASE WHEN e.id_entidade = 233 THEN '0' ELSE '1' END,
       upper(e.nome), coalesce(upper(e.nome_fantasia), ''), coalesce(upper(d.endereco), ''),
       coalesce(upper(e.numero), ''), coalesce(upper(e.bairro), ''),
       coalesce(ci.codigo_municipio_ibge::text, ''), coalesce(upper(ci.descricao), ''), coalesce(d.cep, '')
  FROM (SELECT e.id_entidade, e.cpf_cnpj cnpj, e.endereco, e.cep
          FROM orbex_ven.entidade e
          JOIN orbex_pec.pecuarista p ON p.id_entidade = e.id_entidade
         WHERE e.tipo_entidade = 'J'
        UNION ALL
        SELECT pr.id_entidade, pr.cnpj_propriedade, pr.endereco, pr.cep
          FROM orbex_pec.propriedade_rural pr
         WHERE pr.cnpj_propriedade IS NOT NULL) d
  JOIN orbex_ven.entidade e ON e.id_entidade = d.id_entidade
  LEFT JOIN orbex_fin.cep ce ON ce.cep = d.cep
  LEFT JOIN orbex_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
 ORDER BY 1;
