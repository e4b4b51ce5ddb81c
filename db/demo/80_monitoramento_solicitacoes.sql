-- Demo plant: pending orders of company 1 whose farms' monitoring requests are in
-- every state, to walk the "Monitoramento" tab against the stand-in service
-- (db/demo/60_monitoramento.sql). Each order is a copy of the pending order 24565
-- with its own farms; the request ids are numbers, as the service gives them.
--
--   24681  Sítio Bela Vista, received on Fazenda Capão Alto: the farm released
--          (its number in "Nº Monitoramento TAC"), the receiving farm's request
--          still open; the list reads "Em Análise"
--   24682  Fazenda Três Irmãos, whose farmer the service does not know: a request
--          that failed before reaching it (no request id), so a new one may be made
--   24683  Fazenda Retiro São João: answered with insufficient data
--   24684  Fazenda Estrela D'Alva: answered with an alert
--   24685  Fazenda Santa Luzia: nothing requested for the order, and a request made
--          outside any order for the farm, which the order adopts when it reads it back
--   24686  Fazenda São José: nothing requested yet
CREATE TEMP TABLE demo_ordem_monitoramento AS
SELECT * FROM orbex_pec.ordem_compra_gado WITH NO DATA;

INSERT INTO demo_ordem_monitoramento
SELECT o.*
  FROM orbex_pec.ordem_compra_gado o
 CROSS JOIN generate_series(1, 6)
 WHERE o.id_ordem_compra_gado = 24565;

WITH n (linha, id, propriedade, recebimento) AS (
  VALUES (1, 24681, 306, 340), (2, 24682, 333, NULL), (3, 24683, 317, NULL), (4, 24684, 309, NULL), (5, 24685, 314, NULL),
         (6, 24686, 303, NULL)),
numeradas AS (
  SELECT ctid, row_number() OVER () AS linha FROM demo_ordem_monitoramento)
UPDATE demo_ordem_monitoramento d
   SET id_ordem_compra_gado = n.id,
       id_propriedade_rural = n.propriedade,
       id_entidade_proprietario = p.id_entidade,
       id_propriedade_rural_receb = n.recebimento,
       id_entidade_proprietario_receb = r.id_entidade,
       numero_monitoramento_tac = CASE n.id WHEN 24681 THEN '88306' END,
       numero_monit_tac_receb = NULL,
       prioridade_solicitacao = CASE n.id WHEN 24684 THEN 1 ELSE 0 END,
       id_ordem_recebimento = NULL
  FROM numeradas x
  JOIN n ON n.linha = x.linha
  JOIN orbex_pec.propriedade_rural p ON p.id_propriedade_rural = n.propriedade
  LEFT JOIN orbex_pec.propriedade_rural r ON r.id_propriedade_rural = n.recebimento
 WHERE d.ctid = x.ctid;

INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM demo_ordem_monitoramento;
DROP TABLE demo_ordem_monitoramento;

INSERT INTO orbex_pec.ordem_compra_monitoramento
  (id_ordem_compra_monitoramento, id_ordem_compra_gado, id_solicitacao, data_solicitacao, data_conclusao,
   situacao_solicitacao, id_monitoramento, usuario_solicitacao, situacao_monitoramento, mensagem,
   bioma, latitude, longitude, coordenadas_alteradas, parecer, tipo_monitoramento, data_monitoramento,
   status, latitude_decimal, longitude_decimal, id_propriedade_rural)
VALUES
  (681, 24681, '3306', CURRENT_DATE - 3 + TIME '09:10', CURRENT_DATE - 2 + TIME '15:40', 2, '88306', 'OPERADOR', 1, NULL,
   'Cerrado', '20°27''S', '54°37''W', '0', 'Sem sobreposição com áreas embargadas', 'TAC', CURRENT_DATE - 2 + TIME '15:40',
   'Concluído', -20.4500, -54.6166, 306),
  (682, 24681, '3340', CURRENT_DATE + TIME '08:05', NULL, 0, NULL, 'OPERADOR', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 340),
  (683, 24682, NULL, CURRENT_DATE + TIME '08:20', NULL, 3, NULL, 'OPERADOR', 0,
   'Vínculo não localizado para a propriedade CAR MT-5103403-CBF736B54282A966E217FDDEF9783D71',
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 333),
  (684, 24683, '3317', CURRENT_DATE - 4 + TIME '10:00', CURRENT_DATE - 3 + TIME '11:30', 3, NULL, 'SUPERVISOR', 0,
   'CAR não localizado na base do SICAR', NULL, NULL, NULL, NULL, 'CAR não localizado na base do SICAR', NULL, NULL,
   NULL, NULL, NULL, 317),
  (685, 24684, '3309', CURRENT_DATE - 2 + TIME '14:00', CURRENT_DATE - 1 + TIME '09:15', 2, '88309', 'OPERADOR', 2, NULL,
   'Pantanal', '19°00''S', '57°39''W', '1', 'Desmatamento recente em 12 ha da área declarada', 'TAC',
   CURRENT_DATE - 1 + TIME '09:15', 'Concluído', -19.0000, -57.6500, 309),
  (686, NULL, '3314', CURRENT_DATE - 1 + TIME '16:45', NULL, 1, NULL, 'SUPERVISOR', NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 314);

SELECT setval('orbex_pec.sq_ordem_compra_monitoramento',
              GREATEST(1000, (SELECT max(id_ordem_compra_monitoramento) FROM orbex_pec.ordem_compra_monitoramento))::bigint);
