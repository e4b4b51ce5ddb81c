-- Demo plant: payable titles. Species per login (the demo login may use "DUP",
-- "TIT" and "NP"; the buyer JCARVALHO only "TIT"), the finance parameters and the
-- collection local of company 1, two banks, the dollar's rate, and titles of the
-- service invoices: 95001 open for half of invoice 90001, 95002 of invoice 90002
-- partly paid, 95003 of invoice 90003 in dollars, 95004 paid, 95005 approved, the
-- advance 95006 of supplier 39001 linked to invoice 90001, the advance 95007 of
-- supplier 39002 still unlinked, 95008 a payroll title. Keys 95001-95099.

UPDATE orbex.config_orbex SET aprovacao_pagamento = 1, utiliza_academico = 0, utiliza_replicacao_dados = 0;

INSERT INTO orbex_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO OFICIAL S/A'), (237, 'BANCO DO COMÉRCIO S/A')
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO orbex_fin.indice_valor (codigo_indice, data, valor) VALUES (2, current_date - 30, 5.1200), (2, current_date - 1, 5.2500);

-- Species 1 to 3 (duplicata, advance, deposit) come with the settlements' demo.
INSERT INTO orbex_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (4, 'FOL', 'FOLHA DE PAGAMENTO'), (5, 'TIT', 'TÍTULO'), (6, 'NP', 'NOTA PROMISSÓRIA');
INSERT INTO orbex_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (1, 'OPERADOR'), (5, 'OPERADOR'), (6, 'OPERADOR'), (4, 'OPERADOR'), (5, 'JCARVALHO'), (1, 'SUPERVISOR');

-- The demo login sees every title and may change the apportionment of approved ones;
-- the buyer sees only the titles he created.
UPDATE orbex_rh.funcionario SET visualizar_titulo_pagar = 1, alterar_distribuicao = 1 WHERE username = 'OPERADOR';
UPDATE orbex_rh.funcionario SET visualizar_titulo_pagar = 0, alterar_distribuicao = 0 WHERE username = 'JCARVALHO';

INSERT INTO orbex_fin.parametros
  (codigo_empresa, codigo_empresa_local_tit_pagar, altera_titulo_pagar, dias_vencimento_futuro_pagar, dias_minimo_vencimento)
VALUES (1, 1, 0, 0, 0), (2, NULL, 0, 0, 0);
INSERT INTO orbex_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) VALUES
  (1, 'OPERADOR', 1), (2, 'OPERADOR', 1);
INSERT INTO orbex_mat.parametro_materiais (codigo_empresa, complemento_titulo) VALUES (1, '/'), (2, '-')
ON CONFLICT (codigo_empresa) DO UPDATE SET complemento_titulo = EXCLUDED.complemento_titulo;
INSERT INTO orbex_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5);

UPDATE orbex_mat.fornecedor SET tipo_pessoa = 'J', codigo_empenho = 4201 WHERE codigo_fornecedor IN (39001, 39002, 39003);
UPDATE orbex_mat.fornecedor SET codigo_banco = 237, codigo_agencia = '1234', digito_agencia = '3',
       conta_corrente_fornecedor = '0045678', digito_conta_corrente = '1' WHERE codigo_fornecedor = 39001;
UPDATE orbex_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = 39005;

INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
   sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, data_emissao, data_vencimento_original,
   data_vencimento, valor, codigo_indice, usuario_criacao, codigo_usuario, situacao_aprovacao, data_baixa, valor_pago,
   observacao, codigo_banco)
SELECT t.chave, t.empresa, 1, t.fornecedor, t.nota, t.especie, t.numero, '.', t.origem,
       current_date - t.emissao, current_date + t.vencimento, current_date + t.vencimento,
       CASE WHEN t.valor IS NULL THEN round((SELECT n.valor_total FROM orbex_mat.nota_entrada n
                                              WHERE n.sequencial_nota_entrada = t.nota) * t.parte, 2)
            ELSE t.valor END,
       t.indice, 'OPERADOR', 0, t.situacao, CASE WHEN t.pago THEN current_date - 2 END, 0, t.obs, t.banco
  FROM (VALUES
    (95001, 1, 39001, 90001, 1, '15820/1', 'M', 6, 24, NULL::numeric, 0.5, 1, 'N', false, 'Primeira parcela do diesel', 237),
    (95002, 1, 39002, 90002, 1, '7731/1', 'M', 4, 10, NULL, 1.0, 1, 'N', false, NULL, 237),
    (95003, 1, 39003, 90003, 5, '215/1', 'M', 9, 30, 1800.00, NULL, 2, 'N', false, 'Importação: pagamento em dólares', 1),
    (95004, 1, 39001, NULL, 5, 'REC-0412', 'D', 40, -10, 850.00, NULL, 1, 'N', true, 'Conserto de bomba', 1),
    (95005, 1, 39002, NULL, 1, 'DUP-5521', 'D', 12, 18, 4200.00, NULL, 1, 'A', false, 'Paletes para a expedição', 237),
    (95006, 1, 39001, NULL, 5, 'ADT-001', 'A', 30, -20, 3000.00, NULL, 1, 'N', false, 'Adiantamento de combustível', 1),
    (95007, 1, 39002, NULL, 5, 'ADT-002', 'A', 15, -5, 1500.00, NULL, 1, 'N', false, 'Adiantamento de embalagens', 1),
    (95008, 1, 39001, NULL, 4, 'FOL-11', 'L', 3, 5, 12500.00, NULL, 1, 'N', false, 'Folha de pagamento terceirizada', 1)
  ) AS t(chave, empresa, fornecedor, nota, especie, numero, origem, emissao, vencimento, valor, parte, indice, situacao, pago,
         obs, banco);

-- The advance 95006 pays 1 000,00 of invoice 90001.
UPDATE orbex_fin.titulo_pagar SET sequencial_nota_entrada = 90001 WHERE sequencial_titulo_pagar = 95006;
UPDATE orbex_mat.vencimentos_nota SET valor_pago = 1000.00 WHERE sequencial_titulo_pagar = 95006;
INSERT INTO orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_fornecedor, valor, valor_ressarcido) VALUES
  (95006, 39001, 3000.00, 0), (95007, 39002, 1500.00, 0);
UPDATE orbex_fin.titulo_pagar SET id_adiantamento_fornecedor = sequencial_titulo_pagar WHERE sequencial_titulo_pagar IN (95006, 95007);

-- Payments: 40 % of 95002, all of 95004.
INSERT INTO orbex_fin.pagamento_titulo
  (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_bruto, codigo_tipo_baixa, codigo_indice, usuario)
SELECT 95001, 95002, current_date - 1, round(t.valor * 0.4, 2), round(t.valor * 0.4, 2), 'PG', 1, 'OPERADOR'
  FROM orbex_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 95002;
INSERT INTO orbex_fin.pagamento_titulo
  (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_bruto, codigo_tipo_baixa, codigo_indice, usuario)
VALUES (95002, 95004, current_date - 2, 850.00, 850.00, 'PG', 1, 'OPERADOR');
UPDATE orbex_fin.titulo_pagar SET valor_pago = 850.00 WHERE sequencial_titulo_pagar = 95004;

INSERT INTO orbex_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (95001, 95005, 'V', 'SUPERVISOR', current_date - 3 + time '09:15'), (95002, 95005, 'A', 'SUPERVISOR', current_date - 2 + time '16:40');

SELECT setval('orbex_fin.sq_titulo_pagar', 95100);
SELECT setval('orbex_fin.sq_titulo_pagar_aprovacao', 95100);
SELECT setval('orbex_fin.sq_pagamento_titulo', 95100);
