-- The boletos of a receivable title through its detail (tab "Boleto"), titles 74421 to
-- 74424 of company 1:
--   74421  Banco do Brasil through account 74421, whose boletos are registered at the
--          boleto web service (remittance type "PM"; the demo peers answer as the
--          service at the address of run-demo.sh)
--   74422  a partly received title with a stored boleto and the bank-withdrawal
--          instruction (96): "Complementar" makes the title of what is still open
--   74423  the same without receipts: "Substituir" makes its substitute
--   74424  a title of PEFIN item 74421 (batch 74421, closed): the Serasa/PEFIN tab's
--          "Visualiza" draws the item's boleto

UPDATE orbex_ven.parametros SET codigo_instrucao_cancelamento = 96 WHERE codigo_empresa = 1;
INSERT INTO orbex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, atualiza_titulo)
VALUES (96, 'RETIRADA DO BANCO', NULL, 'V', 0),
       (97, 'ALTERAÇÃO DO VALOR DO TÍTULO', 'V', 'N', 1);

INSERT INTO orbex_fin.conta_corrente
  (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome, codigo_empresa, nome_cedente, codigo_cedente,
   digito_cedente, aceite_cobranca, cip, tipo_remessa, tipo_impressao_plugboleto, utiliza_observacao_boleto, observacao_boleto)
VALUES (74421, 1, '45999', '1', 'BB COBRANÇA REGISTRADA PLUGBOLETO', 1, 'FRIGORÍFICO MODELO LTDA', '1234567', '8', 'N', '000',
        'PM', 0, 1, 'Não receber após 30 dias do vencimento. Título referente à nota <numero nota>. <dias protesto>.');
INSERT INTO orbex_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (74421, 74401, 74421, '0');

INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_banco, sequencial_conta_corrente,
   data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, origem, manual,
   situacao_aprovacao, usuario_criacao, numero_titulo_banco)
VALUES
  (74421, 1, 1, 'BL-4421-1', 26501, 26501, 4151, 1, 74401, 1, 1, 74421, current_date, current_date + 20, current_date + 20,
   1430.00, 2, 0.47, 0, 'D', 1, NULL, 'OPERADOR', '.'),
  (74422, 1, 1, 'RC-74422-1', 74001, NULL, 4151, 1, 74401, 1, 1, 1, current_date - 40, current_date - 10, current_date - 10,
   2000.00, 2, 0.66, 0, 'D', 1, NULL, 'OPERADOR', '74422'),
  (74423, 1, 1, 'RC-74423-1', 74001, NULL, 4151, 1, 74401, 1, 1, 1, current_date - 40, current_date - 10, current_date - 10,
   1200.00, 2, 0.40, 0, 'D', 1, NULL, 'OPERADOR', '74423'),
  (74424, 1, 1, 'RC-74424-1', 74001, NULL, 4151, 1, 74401, 1, 1, 1, current_date - 90, current_date - 60, current_date - 60,
   350.00, 2, 0.12, 0, 'D', 1, NULL, 'OPERADOR', '74424');

INSERT INTO orbex_fin.recebimento_titulo
  (id_recebimento_titulo, sequencial_titulo_receber, data, codigo_tipo_baixa, sequencial_conta_corrente, documento, valor,
   valor_bruto, acrescimo1, desconto1, valor_liquido, codigo_indice, cotacao, usuario)
VALUES (74421, 74422, current_date - 5, 'BCO', 1, 'DEP 74422', 800.00, 800.00, 0, 0, 800.00, 1, 1, 'OPERADOR');

INSERT INTO orbex_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, usuario_criacao, data)
VALUES (74421, 74422, 96, 'OPERADOR', current_date - 2), (74422, 74423, 96, 'OPERADOR', current_date - 2);

INSERT INTO orbex_fin.titulo_receber_boleto
  (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso, origem, valor_boleto, justificativa,
   usuario_criacao, data_criacao)
VALUES (74421, 74422, 'Tit74422RC-74422-1.pdf', convert_to('%PDF-1.4 boleto 74422', 'UTF8'), 'M', 2000.00, 'Boleto original do título',
        'OPERADOR', current_date - 40),
       (74422, 74423, 'Tit74423RC-74423-1.pdf', convert_to('%PDF-1.4 boleto 74423', 'UTF8'), 'A', 1200.00, NULL, 'OPERADOR',
        current_date - 40);

INSERT INTO orbex_fin.serasa_pefin (id_serasa_pefin, codigo_empresa, numero_remessa, data_fechamento, usuario_fechamento)
VALUES (74421, 1, 12, NULL, 'SUPERVISOR');
INSERT INTO orbex_fin.serasa_pefin_item
  (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado, codigo_empresa, codigo_cliente, data_emissao, data_vencimento,
   data_base, valor_boleto, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, numero_titulo, numero_titulo_banco)
VALUES (74421, 74421, 'B', 1, 74001, current_date, current_date + 10, current_date, 372.80, 74401, 1, 1, 'PF-74421', NULL);
INSERT INTO orbex_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item, sequencial_titulo_receber)
VALUES (74421, 74421, 74424);

SELECT setval('orbex_fin.sq_titulo_receber_boleto', greatest((SELECT max(id_titulo_receber_boleto) FROM orbex_fin.titulo_receber_boleto),
                                                             (SELECT last_value FROM orbex_fin.sq_titulo_receber_boleto))::bigint);
SELECT setval('orbex_fin.sq_serasa_pefin_item', 74421);
SELECT setval('orbex_fin.sq_serasa_pefin', 74421);
