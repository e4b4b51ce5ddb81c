-- ORBEX_FIN.V_TITULO_PAGAR: the payable title with what its printouts read beside it:
-- the species code, the payee's name (the client's entity when the title is owed to a
-- client, else the supplier's corporate name), the payee's address, city, state,
-- document and phone, the issuing company's name and city, and the net value of today
-- (ORBEX_FIN.VALOR_LIQUIDO_PAGAR).
CREATE OR REPLACE VIEW orbex_fin.v_titulo_pagar AS
SELECT t.*,
       e.codigo_especie,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN ce.nome ELSE f.razao_social END razao_social_fornecedor,
       f.nome_fantasia nome_fantasia_fornecedor,
       em.razao_social razao_social_empresa,
       orbex_fin.valor_liquido_pagar(t.sequencial_titulo_pagar) valor_liquido
  FROM orbex_fin.titulo_pagar t
  JOIN orbex_fis.empresa em ON em.codigo_empresa = t.codigo_empresa
  LEFT JOIN orbex_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN orbex_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN orbex_ven.entidade ce ON ce.id_entidade = cl.id_entidade;
