-- Units of measure of invoice lines.
INSERT INTO orbex_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('CB', 'CABEÇA'), ('M3', 'METRO CÚBICO'),
  ('L', 'LITRO'), ('SV', 'SERVIÇO')
ON CONFLICT DO NOTHING;
