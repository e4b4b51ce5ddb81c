-- Demo plant: the lot panel's follow-ups. Keys 28000-28199.
--
-- * Three days from today the production line of company 1 slaughters orders 28000,
--   28001 and 28002 in that sequence (lots 28000 to 28002; 28000's lot has a pen
--   allocated, so it cannot be deleted); order 28003 of the same day has no lot yet:
--   its lots tab's "Cadastrar Escala de Abate" adds one at the end of the day.
-- * Order 28010 was slaughtered yesterday: its lot 28010 holds six weighings to
--   reclassify ("Alterar Classificação") and close; one carcass died on the trip
--   (typification 56) and one in the pens (51), and its pen records the animal that
--   died there, so the dead-animals dialog confirms with 1 dead in the pens.
-- * Order 28020 is calculated and settled: its closed settlement 28020 pays in two
--   lines (15 and 30 days) that the lot panel's "Acerto" lists and edits.

UPDATE orbex_pec.parametros SET tipificacao_mortos = 56, tipificacao_sequestro = 51, informar_animais_mortos = 1
 WHERE codigo_empresa = 1;

CREATE TEMP TABLE d83_ordem ON COMMIT DROP AS
SELECT o.*, t.id AS novo, t.situacao AS nova_situacao, t.dia
  FROM orbex_pec.ordem_compra_gado o
 CROSS JOIN (VALUES (28000, 'AP', 3), (28001, 'AP', 3), (28002, 'AP', 3), (28003, 'AP', 3), (28010, 'AP', -1),
                    (28020, 'AC', -20)) t(id, situacao, dia)
 WHERE o.id_ordem_compra_gado = 24561;
UPDATE d83_ordem SET id_ordem_compra_gado = novo, situacao = nova_situacao, data_abate = current_date + dia,
       data_embarque = current_date + dia - 1, data_compra = current_date - 30, codigo_empresa = 1;
ALTER TABLE d83_ordem DROP COLUMN novo, DROP COLUMN nova_situacao, DROP COLUMN dia;
INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM d83_ordem;

INSERT INTO orbex_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade,
  peso_medio, valor_arroba, forma_pagamento, situacao)
SELECT id, id, 1, q, 18, 310, 'VI', 'O'
  FROM (VALUES (28000, 18), (28001, 24), (28002, 12), (28003, 30), (28010, 6), (28020, 10)) t(id, q);

INSERT INTO orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)
SELECT id, id, 1, s, current_date + dia
  FROM (VALUES (28000, 1, 3), (28001, 2, 3), (28002, 3, 3), (28010, 1, -1), (28020, 1, -20)) t(id, s, dia);

-- The pen of lot 28000 and the pen of lot 28010 (5 alive and 1 dead on arrival at the pens).
INSERT INTO orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao)
VALUES (28000, 28000, 1, current_date), (28010, 28010, 1, current_date - 2);
INSERT INTO orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (28000, 28000, 1, 18), (28010, 28010, 1, 6);
INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, quantidade, quantidade_morto)
VALUES (28000, 28000, 28000, 18, 0), (28010, 28010, 28010, 5, 1);

-- Lot 28010's weighings: BOI, 250 to 300 kg, two of them dead.
INSERT INTO orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado,
  id_qualidade_carcaca, id_classificacao_pesagem, carcaca1, carcaca2, peso1, peso2, origem, modificado, data_pesagem)
SELECT 28010 + n, 28010, 1, CASE n WHEN 4 THEN 56 WHEN 5 THEN 51 ELSE 54 END, 24,
       CASE WHEN 240 + n * 10 > 255 THEN 103 ELSE 102 END, 2 * n + 1, 2 * n + 2, 120 + n * 5, 120 + n * 5, 'M', 0,
       current_date - 1
  FROM generate_series(0, 5) n;
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, id_especie,
  id_qualidade, id_tipificacao)
SELECT 28010 + n, 28010, 28010 + n, n + 1, 1, 24, CASE n WHEN 4 THEN 56 WHEN 5 THEN 51 ELSE 54 END
  FROM generate_series(0, 5) n;

-- Order 28020's closed settlement and its two payment lines.
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, situacao_acerto,
  encerrado, data_encerramento, valor_bruto, aliquota_funrural, valor_funrural, valor_liquido, data_icms, cidade_icms,
  especie_icms, serie_icms, documento_icms)
SELECT 28020, 28020, current_date - 15, 'OPERADOR', o.id_propriedade_rural, 'C', 1, current_date - 15, 16740.00, 1.5,
       251.10, 16488.90, current_date - 15, 'CAMPO GRANDE', 'NFP', 'U', 'NFP 28020/U'
  FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 28020;
INSERT INTO orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (28020, 28020, 28020);
INSERT INTO orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
  sequencial_especie_titulo, codigo_empenho, data, percentagem, valor, situacao_pagamento)
VALUES (28020, 28020, 2, 3, 3101, current_date, 50, 8244.45, 'C'),
       (28021, 28020, 3, 3, 3101, current_date + 15, 50, 8244.45, 'C');
