-- Demo plant: the cost apportionment of payable titles. Commitments of an expense
-- group (96010, 96011), of a non-operating group (96012) and of a revenue group
-- (96013); cost objects of the demo login (96020, 96021, the inactive 96022) and
-- one that is not his (96023); which of them company 1 charges together
-- (EMPENHO_CONTA, with its accounts) and, for the unified chart, company 2's accounts
-- with their objects (96030 with two objects, 96032 with one, 96031 without cost
-- centre). The species "RAT" must be fully apportioned. Titles: 96100 whose rows add
-- up, 96101 whose rows miss a cent, 96102 of invoice 96110 (entered after the
-- distribution date) still without rows, which the invoice's distribution fills.
-- Keys 96000-96199.

UPDATE orbex.config_orbex SET data_sistema_custo_ne = current_date - 60,
       mascara_cnpj = '99.999.999/9999-99;0', mascara_cpf = '999.999.999-99;0';
UPDATE orbex_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE username = 'OPERADOR';

INSERT INTO orbex_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, obrigatorio_rateio_custo_pagar) VALUES
  (96001, 'RAT', 'TÍTULO COM RATEIO', 1);
INSERT INTO orbex_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (96001, 'OPERADOR');

INSERT INTO orbex_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (96001, 'DESPESAS OPERACIONAIS', 'D'), (96002, 'DESPESAS NÃO OPERACIONAIS', 'I'), (96003, 'RECEITAS FINANCEIRAS', 'R');
INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
  (96010, 'MANUTENÇÃO DE MÁQUINAS', 1, 1, 96001), (96011, 'ENERGIA ELÉTRICA', 1, 1, 96001),
  (96012, 'MULTAS E JUROS PAGOS', 1, 1, 96002), (96013, 'RENDIMENTOS DE APLICAÇÃO', 1, 1, 96003);
INSERT INTO orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (96020, 'FRIGORÍFICO - ABATE', 1), (96021, 'FRIGORÍFICO - DESOSSA', 1), (96022, 'GRAXARIA DESATIVADA', 0),
  (96023, 'DIRETORIA', 1);
INSERT INTO orbex_ger.objeto_custo_funcionario (codigo_funcionario, codigo_objeto_custo) VALUES
  (4, 96020), (4, 96021), (4, 96022);
INSERT INTO orbex_ger.empenho_conta (codigo_empresa, codigo_empenho, codigo_objeto_custo, conta) VALUES
  (1, 96010, 96020, 96010), (1, 96010, 96021, 96010), (1, 96010, 96023, 96010), (1, 96011, 96020, 96011),
  (1, 96011, 0, 96011), (1, 96012, 96020, 96012), (1, 96013, 96020, 96013);

-- Company 2 keeps the unified chart: the commitment's code is the account.
INSERT INTO orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai, possui_centro_custo) VALUES
  (96030, 2, 96010, 'MANUTENÇÃO DE MÁQUINAS', NULL, 1), (96031, 2, 96011, 'ENERGIA ELÉTRICA', NULL, 0),
  (96032, 2, 96012, 'MULTAS E JUROS PAGOS', NULL, 1), (96033, 1, 96010, 'MANUTENÇÃO DE MÁQUINAS', NULL, 1),
  (96034, 1, 96011, 'ENERGIA ELÉTRICA', NULL, 0);
INSERT INTO orbex_fis.conta_contabil_objeto_custo (id_conta_contabil, codigo_objeto_custo) VALUES
  (96030, 96020), (96030, 96021), (96032, 96021), (96033, 96020);

INSERT INTO orbex_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (96040, 96040, 'PAGAMENTO DE FORNECEDOR'), (96041, 96041, 'PROVISÃO DE DESPESA');
INSERT INTO orbex_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1);
INSERT INTO orbex_fin.parametros_empenho (codigo_empresa, codigo_empenho, dias_minimo_vencimento) VALUES (1, 96011, 5);

INSERT INTO orbex_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (96050, 'MANUTENÇÃO ABATE/DESOSSA 60/40');
INSERT INTO orbex_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual) VALUES
  (96051, 96050, 96010, 96020, 60), (96052, 96050, 96010, 96021, 40);

-- A service invoice of the distribution era with its own cost distribution.
INSERT INTO orbex_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, data_entrada,
   total_produtos, valor_total, situacao, origem, usuario)
VALUES (96110, 1, 39001, 96110, '1', 'NFE', current_date - 12, current_date - 10, 3000.00, 3000.00, 'F', 'M', 'OPERADOR');
INSERT INTO orbex_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (96111, 96110, 96010, 96020, 1800.00), (96112, 96110, 96011, 96020, 1200.00);

INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
   sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, data_emissao, data_vencimento_original,
   data_vencimento, valor, codigo_indice, usuario_criacao, codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES
  (96100, 1, 1, 39001, NULL, 96001, 'MNT-100', '.', 'D', current_date - 4, current_date + 26, current_date + 26, 1000.00, 1,
   'OPERADOR', 0, 'N', 0, 'Revisão das serras de carcaça', 1),
  (96101, 1, 1, 39002, NULL, 96001, 'MNT-101', '.', 'D', current_date - 4, current_date + 26, current_date + 26, 1000.00, 1,
   'OPERADOR', 0, 'N', 0, 'Energia da câmara fria', 1),
  (96102, 1, 1, 39001, 96110, 1, '96110/1', '.', 'M', current_date - 10, current_date + 20, current_date + 20, 1500.00, 1,
   'OPERADOR', 0, 'N', 0, 'Primeira parcela da manutenção', 1);
INSERT INTO orbex_fin.custo_titulo_pagar
  (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, observacao, id_historico) VALUES
  (96120, 96100, 96010, 96020, 600.00, 'Serras do abate', 96040), (96121, 96100, 96011, 96020, 400.00, NULL, NULL),
  (96122, 96101, 96010, 96020, 600.00, NULL, NULL), (96123, 96101, 96011, 96020, 399.99, NULL, NULL);
SELECT setval('orbex_fin.sq_titulo_pagar', 96200);
-- A second title of company 2 for the unified chart, and the diesel station's account
-- for its packaging supplier (a favoured party of 39001's titles).
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
   numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
   codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES (96103, 2, 1, 39002, 96001, 'MNT-103', '.', 'D', current_date - 2, current_date + 28, current_date + 28, 500.00, 1,
        'OPERADOR', 0, 'N', 0, 'Multa de contrato de energia', 1);
INSERT INTO orbex_fin.conta_corrente_entidade
  (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, codigo_banco, agencia, digito_agencia,
   conta, digito_conta, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
VALUES (96060, 901, 902, 237, '4321', '0', '0098765', '4', 'J', '61298470000144');

-- Payment history: the import title 96104 in dollars, paid 500,00 in dollars from a
-- reconciled cheque and 300,00 in euros by transfer, with a reversed payment of
-- 100,00 (the reversed movement and the reversal's own) and an invoice payment of
-- 50,00 still waiting for approval.
INSERT INTO orbex_fin.indice (codigo_indice, descricao, cifra) VALUES (96003, 'EURO', '€');
INSERT INTO orbex_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (96070, 237, '1234', '3', 'CAMPO GRANDE CENTRO');
INSERT INTO orbex_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome, codigo_empresa) VALUES
  (96071, 96070, '55001', '2', 'CONTA MOVIMENTO', 1);
INSERT INTO orbex_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, documento, valor, situacao) VALUES
  (96080, 96071, current_date - 20, 'CH', '001234', 500.00, 'C'), (96081, 96071, current_date - 10, 'TED', 'TED-77', 300.00, 'A'),
  (96082, 96071, current_date - 15, 'CH', '001230', 100.00, 'C'), (96083, 96071, current_date - 5, 'EST', 'EST-9', 100.00, 'A');
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
   numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
   codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES (96104, 1, 1, 39003, 5, 'IMP-104', '.', 'D', current_date - 30, current_date + 10, current_date + 10, 2000.00, 2,
        'OPERADOR', 0, 'N', 0, 'Importação de cloro', 237);
INSERT INTO orbex_fin.pagamento_titulo
  (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_bruto, codigo_tipo_baixa, codigo_indice,
   valor_cotacao, sequencial_movimento_bancario, estorno, usuario, data_criacao) VALUES
  (96090, 96104, current_date - 20, 500.00, 500.00, 'PG', 2, 5.12, 96080, 0, 'OPERADOR', current_date - 20 + time '10:00'),
  (96091, 96104, current_date - 10, 300.00, 300.00, 'PG', 96003, 5.60, 96081, 0, 'OPERADOR', current_date - 10 + time '11:00'),
  (96092, 96104, current_date - 15, 100.00, 100.00, 'PG', 2, 5.20, 96082, 1, 'OPERADOR', current_date - 15 + time '09:00');
INSERT INTO orbex_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao, id_movimento_estornado, id_movimento_gerado)
VALUES (96093, current_date - 5, 'SUPERVISOR', current_date - 5 + time '15:30', 96082, 96083);
INSERT INTO orbex_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido)
VALUES (96093, 96104, current_date - 15, 100.00, 100.00);
INSERT INTO orbex_ger.pagamento_fatura_wf
  (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, valor, codigo_tipo_baixa, usuario, data_criacao, situacao)
VALUES (96094, 96104, current_date - 2, 50.00, 'FAT', 'OPERADOR', current_date - 2 + time '08:00', 'P');
SELECT setval('orbex_fin.sq_pagamento_titulo', 96200);

-- Linked documents: the packaging advance 95007 pays 200,00 of 96101; company 2's
-- title 96105 was converted into 96106; a write-off of 96104 was cancelled.
INSERT INTO orbex_fin.pagamento_tit_com_adiantamento
  (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar, sequencial_titulo_adiantamento, data_baixa, valor_pago)
VALUES (96095, 96101, 95007, current_date - 3, 200.00);
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
   numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
   codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES (96105, 2, 1, 39002, 5, 'CNV-105', '.', 'D', current_date - 40, current_date - 10, current_date - 10, 600.00, 1,
        'OPERADOR', 0, 'N', 0, 'Convertido em 96106', 1),
       (96106, 2, 1, 39002, 5, 'CNV-106', '.', 'O', current_date - 8, current_date + 22, current_date + 22, 600.00, 1,
        'OPERADOR', 0, 'N', 0, 'Conversão de CNV-105', 1);
INSERT INTO orbex_fin.conversao_titulo_pagar (sequencial_conversao, data, valor, usuario) VALUES (96096, current_date - 8, 600.00, 'OPERADOR');
INSERT INTO orbex_fin.item_conversao_pagar
  (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor)
VALUES (96097, 96096, 96105, 96106, 600.00);
INSERT INTO orbex_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, valor, usuario, data_criacao)
VALUES (96098, 'P', 96104, current_date - 25, 250.00, 'SUPERVISOR', current_date - 24 + time '14:00');

-- Invoices the titles pay and an advance's balance, all of company 2. Title 96130 is the payment line of
-- settlement 96150 (invoices 96140 and 96141, 300,00 of advance) though its own link
-- is invoice 96142; 96131 pays invoice 96142 (purchase orders 7001 and 7002) and had
-- two electronic payments cancelled; invoice 96143 (1 100,00) is paid 700,00 by 96132
-- and 300,00 and 100,00 by the advances 96133 and 96139. The advances, all charged to
-- a commitment: 96133 (500,00) also paid 40,00 of 96132 and was reimbursed by a paid
-- receivable of 120,00 and an open one of 50,00; 96137 (800,00) has no movement;
-- 96138 (900,00) offsets invoice 96144 (600,00) directly; 96139 (400,00) carries the
-- company's offset occurrence; 96146 (250,00) was refused.
INSERT INTO orbex_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (96147, 'SERVIÇOS DE MANUTENÇÃO');
INSERT INTO orbex_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, data_entrada,
   total_produtos, valor_total, situacao, origem, usuario, sequencial_categoria_entrada)
VALUES (96140, 2, 39002, 96140, '1', 'NFE', DATE '2026-03-01', DATE '2026-03-02', 1200.00, 1200.00, 'F', 'M', 'OPERADOR', 96147),
       (96141, 2, 39002, 96141, '1', 'NFE', DATE '2026-03-02', DATE '2026-03-03', 800.00, 800.00, 'F', 'M', 'OPERADOR', 96147),
       (96142, 2, 39002, 96142, '2', 'NF', DATE '2026-03-04', DATE '2026-03-06', 850.00, 850.00, 'F', 'M', 'OPERADOR', 96147),
       (96143, 2, 39002, 96143, '1', 'NFE', DATE '2026-03-05', DATE '2026-03-07', 1100.00, 1100.00, 'F', 'M', 'OPERADOR', NULL),
       (96144, 2, 39002, 96144, '1', 'NFE', DATE '2026-03-06', DATE '2026-03-08', 600.00, 600.00, 'F', 'M', 'OPERADOR', NULL);
INSERT INTO orbex_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada, numero_ordem_compra) VALUES
  (96148, 96142, 7002), (96149, 96142, 7001), (96151, 96142, 7002);
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
   sequencial_especie_titulo, numero_titulo, numero_titulo_banco, origem, data_emissao, data_vencimento_original,
   data_vencimento, valor, codigo_indice, usuario_criacao, codigo_usuario, situacao_aprovacao, valor_pago, observacao,
   codigo_banco, id_adiantamento_fornecedor)
SELECT t.chave, 2, 1, 39002, t.nota, 5, t.numero, '.', t.origem, current_date - 10, current_date + 20, current_date + 20,
       t.valor, 1, 'OPERADOR', 0, t.situacao, 0, t.obs, 1, t.adiantamento
  FROM (VALUES
    (96130, 96142, 'ACR-130', 'M', 2000.00, 'N', 'Pagamento do acerto 96150', NULL::numeric),
    (96131, 96142, 'NF-96142', 'M', 850.00, 'N', 'Peças de reposição', NULL),
    (96132, NULL, 'NF-96143', 'D', 740.00, 'N', 'Serviço de calderaria', NULL),
    (96133, NULL, 'ADT-133', 'A', 500.00, 'N', 'Adiantamento de calderaria', 96134),
    (96137, NULL, 'ADT-137', 'A', 800.00, 'N', 'Adiantamento sem movimento', NULL),
    (96138, 96144, 'ADT-138', 'A', 900.00, 'N', 'Adiantamento da nota 96144', NULL),
    (96139, NULL, 'ADT-139', 'A', 400.00, 'N', 'Adiantamento compensado por ocorrência', NULL),
    (96146, NULL, 'ADT-146', 'A', 250.00, 'R', 'Adiantamento recusado', NULL)
  ) AS t(chave, nota, numero, origem, valor, situacao, obs, adiantamento);
INSERT INTO orbex_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (96160, 96133, 96010, 96020, 500.00), (96161, 96137, 96010, 96020, 800.00), (96162, 96138, 96010, 96020, 900.00),
  (96163, 96139, 96010, 96020, 400.00), (96164, 96146, 96010, 96020, 250.00);
INSERT INTO orbex_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, valor_pago) VALUES
  (96143, 39002, 96132, 700.00), (96143, 39002, 96133, 300.00), (96143, 39002, 96139, 100.00);
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_adiantamento) VALUES
  (96150, 96150, DATE '2026-03-05', 300.00);
INSERT INTO orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada, valor) VALUES
  (96152, 96150, 'J', 96140, 1200.00), (96153, 96150, 'J', 96141, 800.00);
INSERT INTO orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar, data, valor) VALUES
  (96154, 96150, 96130, current_date + 20, 2000.00);
INSERT INTO orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor, sequencial_titulo_pagar, valor)
VALUES (96134, 2, 39002, 96133, 500.00);
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, data_baixa) VALUES
  (96135, 2, 'RES-135', 120.00, current_date - 2), (96136, 2, 'RES-136', 50.00, NULL);
INSERT INTO orbex_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor, sequencial_titulo_receber, valor)
VALUES (96155, 96134, 96135, 120.00), (96156, 96134, 96136, 50.00);
INSERT INTO orbex_fin.pagamento_tit_com_adiantamento
  (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar, sequencial_titulo_adiantamento, data_baixa, valor_pago)
VALUES (96157, 96132, 96133, current_date - 1, 40.00);
INSERT INTO orbex_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (96159, 'COMPENSAÇÃO DE ADIANTAMENTO');
INSERT INTO orbex_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario)
VALUES (96158, 96159, 96139, current_date - 1, 'OPERADOR');
UPDATE orbex_fin.parametros SET ocorrencia_adiantamento = 96159 WHERE codigo_empresa = 2;
INSERT INTO orbex_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento, codigo_banco) VALUES
  (96165, 12, DATE '2026-03-10', 237);
INSERT INTO orbex_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento)
VALUES (96166, 96131, 850.00, '31');
INSERT INTO orbex_fin.historico_cancelamento_pagfor
  (id_historico_cancelamento_pagfor, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno, data_baixa,
   usuario_cancelamento, data_cancelamento)
VALUES (96167, 96165, 96131, 96166, 'R', NULL, 'SUPERVISOR', TIMESTAMP '2026-03-12 09:00:00'),
       (96168, 96165, 96131, 96166, 'E', NULL, 'OPERADOR', TIMESTAMP '2026-03-11 16:30:00');
