-- Receivable write-offs: one write-off type of every letter (keys 10 to 16), the bank
-- histories and movement species of the receipts, the accounting accounts and
-- switches of both companies' finance parameters, the cheque species "CHQ" and the
-- promissory-note species "NPR", the cancel right of the demo login and the cheque
-- reader of the demo workstation. The settled write-offs are in 89_liquidacoes_receber.sql.
INSERT INTO orbex_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'DEPÓSITO', 'C'), ('CRE', 'CRÉDITO EM CONTA', 'C'), ('TED', 'TRANSFERÊNCIA RECEBIDA', 'C'),
  ('CHQ', 'CHEQUE EMITIDO', 'D');
INSERT INTO orbex_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, permite_alterar_especie) VALUES
  (301, 'RECEBIMENTO DE CLIENTES', 'DEP', 1),
  (302, 'CRÉDITO DE COBRANÇA BANCÁRIA', 'CRE', 0),
  (303, 'TRANSFERÊNCIA DE CLIENTE', 'TED', 1);
UPDATE orbex_fis.empresa SET codigo_historico_recebimento = 301;

INSERT INTO orbex_fin.tipo_baixa
  (codigo_tipo_baixa, descricao, pagar, tipo, receber, sequencial_conta_corrente, permite_alterar_conta,
   codigo_historico_bancario, permite_alterar_historico) VALUES
  ('10', 'RECEBIMENTO À VISTA', 0, 'D', 1, NULL, 1, NULL, 1),
  ('11', 'DESCONTO EM FOLHA', 0, 'F', 1, NULL, 1, NULL, 1),
  ('12', 'CANCELAMENTO DE TÍTULO', 0, 'N', 1, NULL, 1, NULL, 1),
  ('13', 'RECEBIMENTO BANCO DO BRASIL', 0, 'B', 1, 1, 1, 301, 1),
  ('14', 'CRÉDITO COBRANÇA CAIXA', 0, 'B', 1, 5, 0, 302, 0),
  ('15', 'CHEQUE PRÉ-DATADO', 0, 'C', 1, 1, 1, NULL, 1),
  ('16', 'CONVERSÃO EM PROMISSÓRIA', 0, 'V', 1, NULL, 1, NULL, 1);
-- A conversion into a promissory note moves the agents' commission to the note.
UPDATE orbex_fin.tipo_baixa SET gerar_estorno_comissao = 2 WHERE codigo_tipo_baixa = '16';
-- The Caixa collection credit serves only the Caixa account, and titles in the Caixa
-- collection are not settled in cash at the counter.
INSERT INTO orbex_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES ('14', 5);
INSERT INTO orbex_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES ('10', 74001);
-- The payroll deduction is the supervisor's and the operator's only.
INSERT INTO orbex_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) VALUES ('11', 'OPERADOR'), ('11', 'SUPERVISOR');

INSERT INTO orbex_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (74101, 'CHQ', 'CHEQUE PRÉ-DATADO'), (74102, 'NPR', 'NOTA PROMISSÓRIA RURAL')
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai, possui_centro_custo) VALUES
  (74101, 1, 3401, 'JUROS RECEBIDOS', NULL, 0), (74102, 1, 3402, 'MULTAS RECEBIDAS', NULL, 0),
  (74103, 1, 3501, 'DESCONTOS CONCEDIDOS', NULL, 0), (74104, 1, 3502, 'ABATIMENTOS CONCEDIDOS', NULL, 0),
  (74105, 2, 3401, 'JUROS RECEBIDOS', NULL, 0), (74106, 2, 3501, 'DESCONTOS CONCEDIDOS', NULL, 0);
-- Company 1 takes the fine in surcharge 1 and the interest in surcharge 2, the
-- early-payment discount in discount 1 and the rebate in discount 2; company 2 puts
-- both surcharges in 1 and both discounts in 1, and may not change the accounts.
UPDATE orbex_fin.parametros
   SET rec_acrescimo1 = 74102, rec_acrescimo2 = 74101, rec_desconto1 = 74103, rec_desconto2 = 74104,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 0, rec_acrescimo2_multa = 0, rec_acrescimo2_mora = 1,
       rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 0, rec_desconto2_desconto_ate = 0,
       rec_desconto2_abatimento = 1, sequencial_especie_cheque = 74101
 WHERE codigo_empresa = 1;
UPDATE orbex_fin.parametros
   SET rec_acrescimo1 = 74105, rec_desconto1 = 74106,
       rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1,
       rec_acrescimo1_permite_conta = 0, rec_acrescimo2_permite_conta = 0, rec_desconto1_permite_conta = 0,
       rec_desconto2_permite_conta = 0, sequencial_especie_cheque = 74101
 WHERE codigo_empresa = 2;

UPDATE orbex_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'OPERADOR';
UPDATE orbex.config_orbex SET gera_doc_sequencial_bancario = 1, utiliza_empresa_local = 1, utiliza_leitor_cheque = 1;
UPDATE orbex_pcp.parametro_balanca SET tipo_leitor = 'S' WHERE estacao = 'DEMO-LEITOR';
