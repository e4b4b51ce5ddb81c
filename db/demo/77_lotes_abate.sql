-- Slaughter lots on the order editor's lots tab. Company 1 runs the farmer bonus
-- programme. Order 26300 (company 1, carcass weight, in the programme) has a lot in
-- every state of the lot panel: in the pens, slaughtered, closed and priced (ready to
-- be released), released, and released into a closed settlement. Order 26301
-- (company 1, live weight) has a lot negotiated per lot (farm weight and yield),
-- whose live rows the database made from the negotiation. Order 26302 (company 2,
-- prices checked against the quota) has a closed lot priced above its calculated
-- price, which needs a price release before it can be released for billing.
-- Carcass price rows are made by the database from the weighings, as while an
-- order's editor is open.

SELECT set_config('orbex_pec.g_gerar_registros', '1', false);
SELECT setval('orbex_pec.sq_lote_abate_preco', 26299);

UPDATE orbex_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1;

-- The orders, copies of approved demo orders of tomorrow with keys of their own.
CREATE TEMP TABLE demo_ordem_lotes ON COMMIT DROP AS
SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (24561, 24564);
ALTER TABLE demo_ordem_lotes ADD COLUMN origem numeric;
UPDATE demo_ordem_lotes SET origem = id_ordem_compra_gado;
INSERT INTO demo_ordem_lotes SELECT * FROM demo_ordem_lotes WHERE origem = 24561;
WITH numeradas AS (
  SELECT ctid, row_number() OVER (ORDER BY origem, ctid) n FROM demo_ordem_lotes)
UPDATE demo_ordem_lotes d SET id_ordem_compra_gado = 26299 + n.n
  FROM numeradas n WHERE n.ctid = d.ctid;
UPDATE demo_ordem_lotes SET participa_programa_bonus = 1, valor_comissao = 250, observacao = 'Lotes em todas as situações'
 WHERE id_ordem_compra_gado = 26300;
UPDATE demo_ordem_lotes SET peso_morto = 0, valor_comissao = 180, observacao = 'Peso vivo negociado por lote'
 WHERE id_ordem_compra_gado = 26301;
UPDATE demo_ordem_lotes SET valor_comissao = 120, observacao = 'Preço acima do calculado: precisa de liberação'
 WHERE id_ordem_compra_gado = 26302;
ALTER TABLE demo_ordem_lotes DROP COLUMN origem;
INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM demo_ordem_lotes;

INSERT INTO orbex_pec.item_ordem_compra_gado
  (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba,
   forma_pagamento, situacao)
VALUES (26300, 26300, 1, 1, 60, 18, 300, 'VI', 'O'),
       (26301, 26301, 1, 1, 20, 18, 290, 'VI', 'O'),
       (26302, 26301, 2, 1, 10, 15, 275, 'VI', 'O'),
       (26303, 26302, 1, 1, 12, 18, 300, 'VI', 'O');

-- Lots, pens and receipts.
INSERT INTO orbex_pec.lote_abate
  (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, situacao_lote,
   data_encerramento, usuario_encerramento, data_liberacao_fat, usuario_liberacao_fat, habilitado_ue,
   peso_fazenda, rendimento_negociado, observacoes_acerto)
SELECT l.id, l.ordem, l.numero, l.numero, o.data_abate, CASE WHEN l.abatido THEN o.data_abate END, 'C',
       CASE WHEN l.encerrado THEN o.data_abate + interval '8 hours' END, CASE WHEN l.encerrado THEN 'ABATE' END,
       NULL, NULL,
       l.ue, l.peso_fazenda, l.rendimento, l.obs
  FROM (VALUES (26300, 26300, 1, false, false, false, 0, NULL::numeric, NULL::numeric, 'No curral'),
               (26301, 26300, 2, true, false, false, 0, NULL, NULL, 'Abatido, aguardando o encerramento'),
               (26302, 26300, 3, true, true, false, 1, NULL, NULL, 'Encerrado e precificado: pode ser liberado'),
               (26303, 26300, 4, true, true, true, 0, NULL, NULL, 'Liberado para o faturamento'),
               (26304, 26300, 5, true, true, true, 0, NULL, NULL, 'Acertado'),
               (26305, 26301, 1, true, true, false, 0, 6300, 52.5, 'Negociado por lote'),
               (26306, 26302, 1, true, true, false, 0, NULL, NULL, 'Precisa de liberação de preço'))
       AS l(id, ordem, numero, abatido, encerrado, liberado, ue, peso_fazenda, rendimento, obs)
  JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.ordem;

INSERT INTO orbex_pec.recebimento_gado
  (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao, id_entidade_proprietario,
   id_propriedade_rural, placa_caminhao, conferente, usuario)
SELECT 26299 + row_number() OVER (ORDER BY o.id_ordem_compra_gado), o.id_ordem_compra_gado, o.codigo_empresa,
       o.data_abate - interval '8 hours', o.id_entidade_proprietario, o.id_propriedade_rural, 'HRT2630', 'JOSÉ', 'OPERADOR'
  FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado BETWEEN 26300 AND 26302;

-- One pen item per lot (the live-weight lot holds BOI and VACA), each wholly in its lot.
INSERT INTO orbex_pec.item_recebimento_gado
  (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_curral, quantidade)
SELECT p.id, r.id_recebimento_gado, p.especie, p.curral, p.quantidade
  FROM (VALUES (26300, 26300, 1, 121, 12), (26301, 26300, 1, 122, 12), (26302, 26300, 1, 123, 12),
               (26303, 26300, 1, 124, 12), (26304, 26300, 1, 125, 12), (26305, 26301, 1, 126, 8),
               (26306, 26301, 2, 127, 4), (26307, 26302, 1, 221, 12))
       AS p(id, ordem, especie, curral, quantidade)
  JOIN orbex_pec.recebimento_gado r ON r.id_ordem_compra_gado = p.ordem;
INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, id_curral, quantidade)
VALUES (26300, 26300, 26300, 121, 12), (26301, 26301, 26301, 122, 12), (26302, 26302, 26302, 123, 12),
       (26303, 26303, 26303, 124, 12), (26304, 26304, 26304, 125, 12), (26305, 26305, 26305, 126, 8),
       (26306, 26305, 26306, 127, 4), (26307, 26306, 26307, 221, 12);

-- The carcass weighings of every slaughtered lot: 12 heads, weights spread over the
-- classes, mostly "MEDIANA" and "PADRÃO"; the price rows follow.
INSERT INTO orbex_pec.carcaca_pesagem
  (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, carcaca1, carcaca2,
   peso1, peso2, origem, modificado, liberado_entrada, data_pesagem, usuario)
SELECT 26299 + row_number() OVER (ORDER BY l.id_lote_abate, n), l.id_lote_abate,
       CASE WHEN l.id_lote_abate = 26305 AND n > 8 THEN 2 ELSE 1 END,
       CASE WHEN n % 5 = 0 THEN 52 ELSE 54 END, CASE WHEN n % 4 = 0 THEN 25 ELSE 24 END,
       2 * n - 1, 2 * n, 110 + (n * 7) % 45, 108 + (n * 11) % 41, 'B', 1, 1, o.data_abate + n * interval '3 minutes', 'BALANCA'
  FROM orbex_pec.lote_abate l
  JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  CROSS JOIN generate_series(1, 12) n
 WHERE l.id_lote_abate BETWEEN 26301 AND 26306;

-- The live-weight lot's negotiation makes its live rows (farm weight 6300 kg, 52.5 %).
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, usuario)
VALUES (26300, 26305, 26360, 'ABATE');
INSERT INTO orbex_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia, id_registro_abate, descricao, desconto_quilos)
VALUES (26300, 26300, 'CONTUSÃO NO TRASEIRO', 12.5);
CALL orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(26305);

-- Prices: lots closed or released take the negotiated price; order 26302's lot is
-- priced above it.
UPDATE orbex_pec.lote_abate_preco p SET valor_unitario = p.valor_unitario_original
 WHERE p.id_lote_abate IN (26302, 26303, 26304, 26305);
UPDATE orbex_pec.lote_abate_preco p SET valor_unitario = p.valor_unitario_original + 12
 WHERE p.id_lote_abate = 26306;

-- Released lots are released once priced (the database leaves a released lot's rows alone).
UPDATE orbex_pec.lote_abate l SET data_liberacao_fat = l.data + interval '10 hours', usuario_liberacao_fat = 'FATURAMENTO'
 WHERE l.id_lote_abate IN (26303, 26304);
UPDATE orbex_pec.ordem_compra_gado SET data_liberacao_fat = data_abate + interval '10 hours'
 WHERE id_ordem_compra_gado = 26300;

-- The settled lot's settlement, closed; the bonus of order 26300 for its ready lot.
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado)
VALUES (26300, 26300, 1, 0);
INSERT INTO orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (26300, 26300, 26304);
INSERT INTO orbex_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade, justificativa)
VALUES (26300, 26300, 1.5, 'Fornecedor fiel há cinco anos');
INSERT INTO orbex_pec.bonus_pecuarista_lote
  (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate, bonus_peso, bonus_acabamento, bonus_idade, bonus_ue)
VALUES (26300, 26300, 26302, 0.5, 0.25, 0, 1);
UPDATE orbex_pec.propriedade_rural SET habilitado_ue = 1
 WHERE id_propriedade_rural = (SELECT id_propriedade_rural FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 26300);

INSERT INTO orbex_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES
  (26300, 'ACORDO COMERCIAL'), (26301, 'ERRO DE DIGITAÇÃO'), (26302, 'RECLASSIFICAÇÃO DA CARCAÇA');
INSERT INTO orbex_pec.idade (id_idade, descricao, meses_inicial, meses_final) VALUES
  (26300, 'ATÉ 24 MESES', 0, 24), (26301, '25 A 36 MESES', 25, 36), (26302, 'ACIMA DE 36 MESES', 37, 999);

SELECT set_config('orbex_pec.g_gerar_registros', '0', false);
