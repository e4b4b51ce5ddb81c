-- ORBEX_FIN.V_TITULO_PAGAR: the payable title with what its printouts read beside it:
-- the species code, the payee's name (the client's entity when the title is owed to a
-- client, else the supplier's corporate name), the payee's person type, address
-- ("address, number"), city, state, document, phone and (a supplier's only) bank,
-- agency "-" digit and account "-" digit, the issuing company's name and city, and
-- the net value of today (ORBEX_FIN.VALOR_LIQUIDO_PAGAR).
CREATE OR REPLACE VIEW orbex_fin.v_titulo_pagar AS
SELECT t.*,
       e.codigo_especie,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN ce.nome ELSE f.razao_social END razao_social_fornecedor,
       f.nome_fantasia nome_fantasia_fornecedor,
       em.razao_social razao_social_empresa,
       orbex_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) valor_liquido,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cl.tipo_pessoa ELSE f.tipo_pessoa END tipo_pessoa,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cl.endereco || ', ' || cl.numero ELSE fe.endereco || ', ' || fe.numero END endereco_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN ci.descricao ELSE f.cidade END cidade_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cl.uf ELSE f.uf END uf_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cl.cgc ELSE f.cgc END cnpj_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cl.fone ELSE fe.fone END fone_fornecedor,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_banco END codigo_banco_fornecedor_cad,
       CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_agencia || '-' || f.digito_agencia END agencia_fornecedor_cad,
       CASE WHEN t.codigo_cliente IS NULL THEN f.conta_corrente_fornecedor || '-' || f.digito_conta_corrente END conta_fornecedor_cad,
       em.cidade cidade_empresa
  FROM orbex_fin.titulo_pagar t
  JOIN orbex_fis.empresa em ON em.codigo_empresa = t.codigo_empresa
  LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN orbex_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN orbex_ven.entidade fe ON fe.id_entidade = f.id_entidade
  LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN orbex_ven.entidade ce ON ce.id_entidade = cl.id_entidade
  LEFT JOIN orbex_fin.cep cc ON cc.cep = cl.cep
  LEFT JOIN orbex_fin.cidade ci ON ci.codigo_cidade = cc.codigo_cidade;
