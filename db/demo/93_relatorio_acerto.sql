-- Demo plant: the settlement report of an order and the farmer's e-mail. Order 29400
-- (company 1, a copy of 24547 on Fazenda Santa Maria, MS, slaughtered 45 days ago
-- through the helpers of 84_acertos.sql) with three lots:
--
--   29400  BOI 10 heads 3000 kg at 300.00/@ and VACA 4 heads 960 kg at 270.00/@,
--          two fetus weighings
--   29401  BOI 6 heads 1860 kg at 305.00/@
--   29402  VACA 5 heads 1150 kg at 268.00/@, not settled yet (its Funrural estimated)
--
-- Settlement 29400 takes lots 29400 and 29401 together ("Imprimir Acerto" on either
-- brings both), with its Funrural, Fundesa by the head, an advance and expenses and
-- three payment lines whose dates are the report's due dates. The order links one of
-- the farmer's two bank accounts; the farmer (João Batista Ferreira) has a general
-- address and two personal ones, so the e-mail goes to the three. The occurrences and
-- condemned carcasses of the slips are walked on order 26800 (79_romaneios.sql).
--
-- To walk each layout:
--   UPDATE orbex_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 1;   -- 'A' (default) or 'B'
--   UPDATE orbex_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1 WHERE codigo_empresa = 1;
--   UPDATE orbex.config_orbex SET layout_romaneio_ordem_compra = 'LAYOUT_H';        -- slips of the e-mail
--   UPDATE orbex.config_orbex SET codigo_pais_empresa = 5860;                        -- "Moneda:" line

-- The helpers of 84_acertos.sql live on in this session; their scratch table does not.
CREATE TEMP TABLE demo_acerto_ordem AS SELECT * FROM orbex_pec.ordem_compra_gado WITH NO DATA;
SELECT pg_temp.ordem(29400, 1, 301);
SELECT pg_temp.lote(29400, 29400, 1);
SELECT pg_temp.lote(29401, 29400, 1);
SELECT pg_temp.lote(29402, 29400, 1);
UPDATE orbex_pec.lote_abate SET numero_lote = id_lote_abate - 29000, sequencia = id_lote_abate - 29399,
       observacoes_acerto = 'Lote ' || (id_lote_abate - 29000) || ' conferido na balança.'
 WHERE id_lote_abate BETWEEN 29400 AND 29402;
SELECT pg_temp.preco(29400, 29400, 1, 10, 10, 3000, 300);
SELECT pg_temp.preco(29401, 29400, 2, 4, 4, 960, 270);
SELECT pg_temp.preco(29402, 29401, 1, 6, 6, 1860, 305);
SELECT pg_temp.preco(29403, 29402, 2, 5, 5, 1150, 268);

INSERT INTO orbex_pec.acerto
  (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, situacao_acerto, encerrado, cancelado,
   valor_bruto, aliquota_funrural, valor_funrural, valor_fundesa_cabeca, valor_adiantamento, valor_despesas)
VALUES (29400, 29400, CURRENT_DATE - 44, 'OPERADOR', 301, 'C', 1, 0, 115100.00, 1.5, 1726.50, 0.50, 5000.00, 120.00);
INSERT INTO orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (29400, 29400, 29400), (29401, 29400, 29401);
INSERT INTO orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, percentagem) VALUES
  (29400, 29400, CURRENT_DATE - 44, 33.33), (29401, 29400, CURRENT_DATE - 29, 33.33), (29402, 29400, CURRENT_DATE - 14, 33.34);

INSERT INTO orbex_pec.pesagem_feto (id_pesagem_feto, id_lote_abate, peso, tara, usuario) VALUES
  (29400, 29400, 12.400, 0.600, 'OPERADOR'), (29401, 29400, 9.850, 0.600, 'OPERADOR');

INSERT INTO orbex_fin.conta_corrente_entidade
  (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, digito_agencia, conta, digito_conta, tipo_conta, nome,
   cnpj_cpf_favorecido, ativa)
VALUES (29400, 201, 1, '2841', '7', '104455', '3', 1, 'JOÃO BATISTA FERREIRA', '123.456.789-09', 1),
       (29401, 201, 104, '0671', '0', '3390012', '8', 2, 'JOÃO BATISTA FERREIRA', '123.456.789-09', 1);
INSERT INTO orbex_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade)
VALUES (29400, 29400, 29401);

INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (29400, 201, 'PE', 'joao.ferreira@fazendasantamaria.com.br'),
  (29401, 201, 'FI', 'financeiro@fazendasantamaria.com.br'),
  (29402, 201, 'PE', 'escritorio@fazendasantamaria.com.br');
-- The broker's commission on settlement 29400 (1,151.00 less a 51.00 reversal) and the
-- carrier's freight on the receiving (1,800.00), still to be invoiced; printed with
--   UPDATE orbex_pec.parametros SET impr_frete_comiss_despesa_gta = 1 WHERE codigo_empresa = 1;
INSERT INTO orbex_fin.especie_comissao (id_especie_comissao, descricao, operacao) VALUES
  (29800, 'COMISSÃO COMPRA DE GADO', 'C'), (29801, 'ESTORNO DE COMISSÃO', 'D'), (29802, 'FRETE DE GADO', 'C');
INSERT INTO orbex_ven.conta_corrente_entidade
  (id_conta_corrente_entidade, id_entidade, tipo_entidade, tipo, id_especie_comissao, id_acerto, documento, valor, faturado,
   data_lancamento, historico)
SELECT 29800 + n, e, te, t, esp, ac, doc, v, 0, CURRENT_DATE - 44, h
  FROM (VALUES (0, 10, 'CG', 29800, 29400, NULL, 1151.00, 'Comissão do acerto 29400'),
               (1, 10, 'CG', 29801, 29400, NULL, 51.00, 'Estorno de comissão do acerto 29400'),
               (2, 7, 'FG', 29802, NULL, '29400', 1800.00, 'Frete do recebimento 29400')) v(n, te, t, esp, ac, doc, v, h)
  CROSS JOIN LATERAL (SELECT COALESCE(CASE WHEN te = 10 THEN o.id_entidade_acessor ELSE o.sequencial_transportadora END, o.id_entidade_acessor,
                               o.id_entidade_proprietario) e
                        FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 29400) o;
SELECT setval('orbex_ven.sq_conta_corrente_entidade', 29899);
SELECT setval('orbex_ven.sq_entidade_email', 29599);
SELECT setval('orbex_pec.sq_pesagem_feto', 29599);

DROP TABLE demo_acerto_ordem;
