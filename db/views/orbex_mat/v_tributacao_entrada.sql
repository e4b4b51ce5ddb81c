-- The tax lines of incoming invoices with the nature's name and the taxation type's
-- name, as the invoice detail lists them.
CREATE OR REPLACE VIEW orbex_mat.v_tributacao_entrada AS
SELECT t.*,
       n.nome AS descricao_natureza_operacao,
       CASE t.codigo_tipo_tributacao
         WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
         WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição Tributária' END::varchar(30) AS tributacao
  FROM orbex_mat.tributacao_entrada t
  LEFT JOIN orbex_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao;
