-- Settled write-offs of receivable titles of company 1, one of each kind, for the
-- write-off screen's second tab ("Títulos Liquidados"), and open titles to settle
-- (keys 74101 to 74112):
--  - 74101 received in cash (type 10) three days ago;
--  - 74102 and 74103 received by one bank movement (type 13, Banco do Brasil account
--    45871, document 74101) two days ago;
--  - 74104 and 74105 paid by one post-dated cheque (type 15) yesterday;
--  - 74106 and 74107 converted yesterday into the promissory note 74108 (type 16);
--  - 74109 to 74112 open: overdue with fine and interest, with an early-payment
--    discount and a rebate, and two more of the same client for a bank movement.
-- The database settles the titles from these receipts (baixa_titulo_receber.sql).
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
   sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original, data_vencimento,
   valor, multa, mora_diaria, desconto, data_desconto, abatimento, origem, manual, usuario_criacao)
VALUES
  (74101, 1, 1, 'LQ-4101', 74001, 4152, 1, 74002, 1, current_date - 40, current_date - 10, current_date - 10, 1250.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74102, 1, 1, 'LQ-4102', 26501, 4151, 1, 74002, 1, current_date - 40, current_date - 5, current_date - 5, 3100.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74103, 1, 1, 'LQ-4103', 26501, 4151, 1, 74002, 1, current_date - 40, current_date - 5, current_date - 5, 1900.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74104, 1, 1, 'LQ-4104', 74001, 4152, 1, 74002, 1, current_date - 30, current_date + 20, current_date + 20, 100.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74105, 1, 1, 'LQ-4105', 74001, 4152, 1, 74002, 1, current_date - 30, current_date + 20, current_date + 20, 50.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74106, 1, 1, 'LQ-4106', 74001, 4152, 1, 74002, 1, current_date - 30, current_date - 2, current_date - 2, 300.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74107, 1, 1, 'LQ-4107', 74001, 4152, 1, 74002, 1, current_date - 30, current_date - 2, current_date - 2, 200.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74108, 1, 1, '74108', 74001, 4152, 74102, 74002, 1, current_date - 1, current_date + 30, current_date + 30, 500.00, 0, 0, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74109, 1, 1, 'LQ-4109', 74001, 4152, 1, 74002, 1, current_date - 50, current_date - 20, current_date - 20, 2000.00, 2, 1.50, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74110, 1, 1, 'LQ-4110', 74001, 4152, 1, 74002, 1, current_date - 5, current_date + 25, current_date + 25, 1500.00, 2, 0.50, 5, current_date + 10, 25.00, 'D', 1, 'OPERADOR'),
  (74111, 1, 1, 'LQ-4111', 26501, 4151, 1, 74002, 1, current_date - 5, current_date + 15, current_date + 15, 820.00, 2, 0.30, 0, NULL, 0, 'D', 1, 'OPERADOR'),
  (74112, 1, 1, 'LQ-4112', 26501, 4151, 1, 74002, 1, current_date - 5, current_date + 15, current_date + 15, 640.00, 2, 0.25, 0, NULL, 0, 'D', 1, 'OPERADOR');

INSERT INTO orbex_fin.recebimento_fatura
  (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data, observacao, usuario)
VALUES (74101, 74101, '10', 1250.00, 1250.00, current_date - 3, 'Pago no caixa da expedição.', 'OPERADOR');

INSERT INTO orbex_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, data, especie, codigo_especie_movimento, documento, valor, codigo_historico,
   origem, codigo_empresa)
VALUES (74101, 1, current_date - 2, 'DEP', 'DEP', '74101', 5000.00, 301, 'R', 1);
INSERT INTO orbex_fin.recebimento_titulo
  (id_recebimento_titulo, sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido,
   valor, data, sequencial_conta_corrente, documento, usuario)
VALUES (74101, 74101, 74102, '13', 3100.00, 3100.00, 3100.00, current_date - 2, 1, '74101', 'OPERADOR'),
       (74102, 74101, 74103, '13', 1900.00, 1900.00, 1900.00, current_date - 2, 1, '74101', 'OPERADOR');

INSERT INTO orbex_fin.cheque_pre
  (sequencial_cheque_pre, codigo_cliente, codigo_empenho, codigo_tipo_baixa, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
   tipo_pessoa, valor, data, vencimento_original, vencimento, numero_cobranca, codigo_empresa, sequencial_agencia, codigo_empresa_local,
   sequencial_conta_corrente, sequencial_especie_titulo, codigo_barra, portador)
VALUES (74101, 74001, 4152, '15', 237, '0482', '123456', '001234', 'F', 150.00, current_date - 1, current_date + 20, current_date + 20, 0,
        1, 2, 1, 1, 74101, '237048201800123400000000123456', 'Cliente');
INSERT INTO orbex_fin.recebimento_titulo_cheque
  (id_recebimento_titulo_cheque, sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, data, usuario)
VALUES (74101, 74104, '15', 100.00, 100.00, current_date - 1, 'OPERADOR'),
       (74102, 74105, '15', 50.00, 50.00, current_date - 1, 'OPERADOR');
INSERT INTO orbex_fin.link_recebimento_cheque (id_link_recebimento_cheque, id_recebimento_titulo_cheque, sequencial_cheque_pre)
VALUES (74101, 74101, 74101), (74102, 74102, 74101);

INSERT INTO orbex_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, usuario)
VALUES (74102, current_date - 1, 74001, 'OPERADOR');
INSERT INTO orbex_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino)
VALUES (74102, 74102, 74106, NULL), (74103, 74102, 74107, NULL), (74104, 74102, NULL, 74108);
UPDATE orbex_fin.titulo_receber SET usuario_baixa = 'OPERADOR' WHERE sequencial_titulo_receber IN (74106, 74107);
UPDATE orbex_fin.recebimento_fatura SET usuario = 'OPERADOR' WHERE sequencial_conversao = 74102;
-- The promissory note lists the bank receipts of the titles it replaced.
INSERT INTO orbex_fin.link_recebimento_nota (id_link_recebimento_nota, sequencial_titulo_receber, id_recebimento_titulo)
VALUES (74101, 74108, 74101);
