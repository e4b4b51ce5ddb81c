-- The receivable titles as the collection screens list them: the title with its title
-- species' code and the name it is shown under (the client's, else the expense's).
CREATE OR REPLACE VIEW orbex_fin.v_titulo_receber AS
SELECT t.*, et.codigo_especie, et.remessa_bancaria,
       substr(coalesce(cl.razao_social, ep.descricao), 1, 40) descricao_titulo
  FROM orbex_fin.titulo_receber t
  LEFT JOIN orbex_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = t.codigo_cliente
  LEFT JOIN orbex_ger.empenho ep ON ep.codigo_empenho = t.codigo_empenho;
