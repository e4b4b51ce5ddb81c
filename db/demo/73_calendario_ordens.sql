-- The slaughter calendar of the purchase-order list: a plant's month around today.
-- Orders 28500-28599 of company 1 (line 1, ABATE BOVINOS - CAMPO GRANDE), three a day
-- from 14 days back to 14 days ahead: the past ones received, calculated or cancelled,
-- the days around today closed and approved, the coming ones still pending; every
-- fifth one negotiated on the futures market, in each answer state. Company 1 closes
-- its slaughter forecasts: yesterday's (all its orders closed or beyond) and
-- tomorrow's (10_cadastros) are closed. Orders 28600-28619 are company 2's (line 3),
-- which does not use forecasts. Items 28500-28619 (one per order).

UPDATE orbex_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 1 WHERE codigo_empresa = 1;
UPDATE orbex_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 0 WHERE codigo_empresa = 2;

CREATE TEMP TABLE demo_calendario AS
SELECT 28500 + n AS id, 1 AS empresa, 1 AS linha, (n / 3) - 14 AS dia, n % 3 AS vez,
       201 + (n % 16) AS proprietario, 101 + (n % 5) AS assessor
  FROM generate_series(0, 86) n
UNION ALL
SELECT 28600 + n, 2, 3, (n * 3 / 2) - 14, n % 2, 231 + (n % 5), 101 + (n % 5)
  FROM generate_series(0, 19) n;

ALTER TABLE demo_calendario ADD COLUMN situacao varchar(2);
UPDATE demo_calendario SET situacao = CASE
    WHEN dia < -1 THEN (ARRAY['RE', 'AC', 'RE'])[vez + 1]
    WHEN dia = -1 THEN (ARRAY['RE', 'FE', 'AP'])[vez + 1]
    WHEN dia <= 2 THEN (ARRAY['AP', 'FE', 'PE'])[vez + 1]
    ELSE (ARRAY['PE', 'PE', 'FE'])[vez + 1] END;
-- A few cancelled along the month.
UPDATE demo_calendario SET situacao = 'CA' WHERE id IN (28507, 28533, 28561, 28604);

INSERT INTO orbex_pec.ordem_compra_gado
  (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao,
   data_compra, data_emissao, data_embarque, data_abate, data_validade,
   data_fechamento, usuario_fechamento, data_aprovacao, usuario_aprovacao,
   usuario, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,
   pesar_balanca, peso_morto, funrural_livre, aliquota_icms, reducao_icms, valor_icms,
   aliquota_funrural, valor_funrural, valor_comissao, valor_total, total_pauta, cabeca,
   compra_transferencia, codigo_indice, tipo_abate, participa_programa_bonus,
   desconsidera_despesa_acessoria, rastreado, prioridade_solicitacao, id_destino_abate,
   negociacao_mercado_futuro, situacao_negociacao_m_futuro, resposta_negociacao_m_futuro,
   quantidade_caminhao, tipo_frete, km_frete, valor_total_frete)
SELECT c.id, 'C', c.empresa, c.linha, c.situacao,
       current_date + c.dia - 6, current_date + c.dia - 6, current_date + c.dia - 1, current_date + c.dia,
       current_date + c.dia + 5,
       CASE WHEN c.situacao NOT IN ('PE', 'CA') THEN current_date + c.dia - 4 + time '16:40' END,
       CASE WHEN c.situacao NOT IN ('PE', 'CA') THEN 'OPERADOR' END,
       CASE WHEN c.situacao IN ('AP', 'RE', 'AC') THEN current_date + c.dia - 3 + time '10:15' END,
       CASE WHEN c.situacao IN ('AP', 'RE', 'AC') THEN 'OPERADOR' END,
       'OPERADOR', c.assessor, c.proprietario, c.proprietario + 100,
       1, 1, 0, 0, 0, 1, 0, 0, 0,
       round((18 + c.id % 4) * (300 + c.id % 7 * 5) * (12 + c.id % 9 * 3), 2), 0, 12 + c.id % 9 * 3,
       0, 1, 'P', 0, 0, 0, 0, 1,
       CASE WHEN c.id % 5 = 0 THEN 1 ELSE 0 END,
       CASE WHEN c.id % 5 = 0 THEN (ARRAY['A', 'R', 'P', NULL])[(c.id / 5) % 4 + 1] END,
       CASE WHEN c.id % 5 = 0 AND (c.id / 5) % 4 IN (0, 1) THEN current_date + c.dia - 5 + time '11:20' END,
       1 + c.id % 3, 'C', 120 + c.id % 7 * 20, 0
  FROM demo_calendario c;

INSERT INTO orbex_pec.item_ordem_compra_gado
  (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio,
   valor_arroba, valor_pauta, forma_pagamento, situacao, usuario_criacao, data_criacao)
SELECT c.id, c.id, 1 + c.id % 2, 12 + c.id % 9 * 3, 18 + c.id % 4, 300 + c.id % 7 * 5, 300,
       'PR', 'O', 'OPERADOR', current_date + c.dia - 6 + time '09:30'
  FROM demo_calendario c;

INSERT INTO orbex_pec.forma_pagamento_ordem_compra
  (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
   sequencial_especie_titulo, dias, forma_pagamento)
SELECT c.id, c.id, 3, 100, current_date + c.dia + 30, 1, 30, 'PR'
  FROM demo_calendario c;

-- Yesterday's forecast of the Campo Grande line is closed too.
INSERT INTO orbex_pec.escala_abate_previsao (id_linha_producao, data_abate, situacao, usuario)
VALUES (1, CURRENT_DATE - 1, 'F', 'SUPERVISOR')
ON CONFLICT (id_linha_producao, data_abate) DO NOTHING;

DROP TABLE demo_calendario;
