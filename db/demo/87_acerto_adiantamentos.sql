-- Demo plant: advances and occurrences to walk in the settlement detail's tabs
-- "Adiantamentos" and "Ocorrências" and in the advances dialog. Keys 27200-27399.
--
-- Order 26008 (company 2, slaughtered 45 days back, farmer "Código Pecuarista" 1213,
-- supplier 31213) waits for its first settlement. Its farmer has, on account 3101:
--   27201  COMPRA       8000.00  paid: can be deducted
--   27202  COMPRA       3000.00  title not paid: refused until it is
--   27203  ICMS COMPRA  1200.00  not paid, due in 30 days: can be deducted
--   27204  ICMS COMPRA   900.00  not paid and overdue: refused
--   27205  FINANCEIRO   2500.00  a paid supplier advance of the finance module, of
--                                 which 400.00 came back (listed 2100.00, 300.00 more
--                                 to come back shown as "Ressarcimento em Aberto")
--   27206  COMPRA       1500.00  paid on the farmer's order 24509 (closed settlement)
-- Leaving the new settlement with these open asks for a justification.

-- The advance types the dialog groups by: "COMPRA" and "FINANCEIRO" are purchase
-- advances, the others ICMS advances; the older demo advances are purchase advances.
UPDATE orbex_pec.adiantamento_compra_gado SET tipo = 'COMPRA' WHERE tipo = 'AD';

INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, codigo_empenho, documento, origem, data_emissao,
   data_vencimento, data_baixa, valor, valor_total, valor_aberto)
VALUES
  (27201, 2, 31213, 3101, 'ADTO OC 26008', null, current_date - 50, current_date - 50, current_date - 50, 8000, 8000, 0),
  (27202, 2, 31213, 3101, 'ADTO OC 26008', null, current_date - 50, current_date + 10, null, 3000, 3000, 3000),
  (27203, 2, 31213, 3101, 'ADTO ICMS OC 26008', null, current_date - 50, current_date + 30, null, 1200, 1200, 1200),
  (27204, 2, 31213, 3101, 'ADTO ICMS OC 26008', null, current_date - 50, current_date - 40, null, 900, 900, 900),
  (27205, 2, 31213, 3101, 'ADIANTAMENTO FORNECEDOR', 'A', current_date - 60, current_date - 60, current_date - 60,
   2500, 2500, 0),
  (27206, 2, 31213, 3101, 'ADTO OC 24509', null, current_date - 70, current_date - 70, current_date - 70, 1500, 1500, 0);

INSERT INTO orbex_pec.adiantamento_compra_gado
  (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo, deduz_acerto, codigo_empenho,
   sequencial_titulo_pagar, usuario, observacao)
VALUES
  (27201, 26008, current_date - 50, 8000, 'COMPRA', 1, 3101, 27201, 'OPERADOR', 'Adiantamento pago'),
  (27202, 26008, current_date - 50, 3000, 'COMPRA', 1, 3101, 27202, 'OPERADOR', 'Adiantamento a pagar'),
  (27203, 26008, current_date - 50, 1200, 'ICMS COMPRA', 1, 3101, 27203, 'OPERADOR', 'ICMS a vencer'),
  (27204, 26008, current_date - 50, 900, 'ICMS COMPRA', 1, 3101, 27204, 'OPERADOR', 'ICMS vencido'),
  (27206, 24509, current_date - 70, 1500, 'COMPRA', 1, 3101, 27206, 'OPERADOR', 'Adiantamento de outra ordem');

INSERT INTO orbex_fin.adiantamento_fornecedor
  (id_adiantamento_fornecedor, codigo_empresa, codigo_fornecedor, sequencial_titulo_pagar, valor, data)
VALUES (27205, 2, 31213, 27205, 2500, current_date - 60);
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor, data_baixa)
VALUES (27205, 2, 'RESS 27205/1', current_date - 20, 400, current_date - 20),
       (27206, 2, 'RESS 27205/2', current_date + 20, 300, null);
INSERT INTO orbex_fin.adiantamento_resarcimento
  (id_adiantamento_resarcimento, id_adiantamento_fornecedor, sequencial_titulo_receber, valor)
VALUES (27205, 27205, 27205, 400), (27206, 27205, 27206, 300);

-- The occurrence register: a credit, a debit and a line for the statement only.
INSERT INTO orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES
  (27201, 'BONIFICAÇÃO POR QUALIDADE', 'C'),
  (27202, 'DESCONTO POR AVARIA', 'D'),
  (27203, 'INFORMAÇÃO AO PECUARISTA', 'M');
