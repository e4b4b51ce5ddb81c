-- The registry the demo's stand-in e-doc manager answers from, read from the demo
-- plant (scripts/run-demo.sh): every company farmer and every farm with a CNPJ of
-- its own, one tab-separated line each (see edoc_manager_demo.cpp).
-- "Pecuária Três Irmãos Ltda" (entity 233) is reported not active (cSit 0), so the
-- demo shows the refusal of a settlement of an inactive company farmer.
-- "Fazendas Reunidas Rio Negro S/A" (entity 232) has several registrations in its
-- state: a retreat without activity, read first, then its active head office, so
-- the demo walks the choice among several registrations.
SELECT regexp_replace(d.cnpj, '[^0-9]', '', 'g'), coalesce(ci.uf, ''),
       CASE WHEN d.outra = 1 THEN '283999001' ELSE coalesce(e.rg_inscricao, '') END,
       CASE WHEN e.id_entidade = 233 OR d.outra = 1 THEN '0' ELSE '1' END,
       upper(e.nome) || CASE WHEN d.outra = 1 THEN ' - RETIRO' ELSE '' END,
       coalesce(upper(e.nome_fantasia), ''), coalesce(upper(d.endereco), ''),
       coalesce(upper(e.numero), ''), coalesce(upper(e.bairro), ''),
       coalesce(ci.codigo_municipio_ibge::text, ''), coalesce(upper(ci.descricao), ''), coalesce(d.cep, '')
  FROM (SELECT e.id_entidade, e.cpf_cnpj cnpj, e.endereco, e.cep, 0 outra
          FROM orbex_ven.entidade e
          JOIN orbex_pec.pecuarista p ON p.id_entidade = e.id_entidade
         WHERE e.tipo_entidade = 'J'
        UNION ALL
        SELECT e.id_entidade, e.cpf_cnpj, e.endereco, e.cep, 1
          FROM orbex_ven.entidade e
         WHERE e.id_entidade = 232
        UNION ALL
        SELECT pr.id_entidade, pr.cnpj_propriedade, pr.endereco, pr.cep, 0
          FROM orbex_pec.propriedade_rural pr
         WHERE pr.cnpj_propriedade IS NOT NULL) d
  JOIN orbex_ven.entidade e ON e.id_entidade = d.id_entidade
  LEFT JOIN orbex_fin.cep ce ON ce.cep = d.cep
  LEFT JOIN orbex_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade
 ORDER BY 1, d.outra DESC;
