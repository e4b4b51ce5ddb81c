-- The layout rows with the barcode type they serve. A bank's layout is its own, so a
-- row serves the bank's type: its default one (CODIGO_BARRA_PADRAO = 1), else its
-- type of lowest id; a bank without types gives rows without one. One row per layout
-- row, so that the registry, which lists and writes the rows through this view's
-- keys, never sees a row twice.
CREATE VIEW orbex_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto,
       c.codigo_banco,
       c.tipo,
       c.ordem,
       c.nome_campo,
       c.descricao,
       c.posicao,
       c.tamanho,
       (SELECT t.id_tipo_codbar
          FROM orbex_fin.tipo_codbar t
         WHERE t.codigo_banco = c.codigo_banco
         ORDER BY CASE WHEN t.codigo_barra_padrao = 1 THEN 0 ELSE 1 END, t.id_tipo_codbar
         LIMIT 1) AS id_tipo_codbar
  FROM orbex_fin.config_boleto c;
