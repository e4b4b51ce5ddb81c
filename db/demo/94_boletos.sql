-- Boletos of receivable titles (the boleto generation, GerarBoleto), titles 74401 to
-- 74407 of company 1:
--   74401, 74402  Banco do Brasil, account 1, pair in homologation; the bank's observation
--                 text carries placeholders; 74402's client takes its boleto e-mail
--   74403         Caixa, account 5, numbered per account, its range 5 numbers from its end
--   74404         Banco do Brasil through a species whose pair is homologated with no key
--                 recorded: every boleto of it is refused with its divergence report
--   74405         Itaú, account 74401, printed by the other boleto component
--   74406         Banco do Brasil, awaiting approval: refused
--   74407         Banco do Brasil, a species the invoicing neither prints nor mails
-- Company 1 mails boletos (template 1 of the financial process); the entities of the
-- clients 26501 and 74001 have financial addresses.

UPDATE orbex_fin.banco
   SET tipo_numeracao_boleto = 'B', numero_boleto = 74400, codigo_empresa_banco = '1234567', digito_empresa_banco = '8',
       local_pagamento = 'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO', numero_documento_boleto = 'T',
       observacao_boleto = 'Título <numero nota> do cliente <codigo cliente>. Após o vencimento cobrar multa de R$ <valor_multa>'
                           || ' e mora de R$ <valor mora diaria> ao dia. <dias protesto>. Não receber após 30 dias'
 WHERE codigo_banco = 1;
UPDATE orbex_fin.banco
   SET tipo_numeracao_boleto = 'C', local_pagamento = 'PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE'
 WHERE codigo_banco = 104;
UPDATE orbex_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 341;

UPDATE orbex_fin.conta_corrente
   SET nome_cedente = 'FRIGORÍFICO MODELO LTDA', codigo_cedente = '1234567', digito_cedente = '8',
       codigo_empresa_banco = '1234567', aceite_cobranca = 'N', cip = '000', nosso_numero_ini = 74001,
       nosso_numero_fim = 79999, quantidade_resta_msg = 50, flag_mensagem = 1, gerar_obs_padrao_variaveis = 1,
       utiliza_observacao_boleto = 1
 WHERE sequencial_conta_corrente = 1;
UPDATE orbex_fin.conta_corrente
   SET nome_cedente = 'FRIGORÍFICO MODELO LTDA', codigo_cedente = '654321', digito_cedente = '0', codigo_empresa_banco = '654321',
       aceite_cobranca = 'S', nosso_numero_ini = 1, nosso_numero_fim = 74120, numero_boleto = 74115,
       quantidade_resta_msg = 10, flag_mensagem = 1,
       utiliza_observacao_boleto = 1, observacao_boleto = 'Referente ao pedido <numero pedido>. Sujeito a protesto.'
 WHERE sequencial_conta_corrente = 5;
INSERT INTO orbex_fin.conta_corrente
  (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome, codigo_empresa, nome_cedente, codigo_cedente,
   digito_cedente, utiliza_cobrebemx, nosso_numero_ini, nosso_numero_fim)
VALUES (74401, 3, '27700', '5', 'ITAU COBRANCA COMPONENTE', 1, 'FRIGORÍFICO MODELO LTDA', '27700', '5', 1, 1, 99999);

INSERT INTO orbex_fin.carteira (codigo_carteira, descricao, carteira_impressao, especie_boleto, tipo_cobranca_carteira, dias_protesto)
VALUES ('17', 'COBRANÇA SIMPLES BB', NULL, 'DM', 0, 5),
       ('RG', 'COBRANÇA REGISTRADA CAIXA', 'RG', 'DMI', 0, 0),
       ('109', 'COBRANÇA ITAÚ', NULL, 'DM', 0, 0);

INSERT INTO orbex_fin.especie_cobranca
  (id_especie_cobranca, descricao, impressao_vencimento_fat, tipo, codigo_banco, percentual_mora_diaria, multa,
   sequencial_especie_titulo, codigo_empenho, codigo_carteira, nao_emite_boleto_faturamento) VALUES
  (74401, 'Cobrança BB', NULL, 'CO', 1, 0.0330, 2, 1, 4151, '17', 0),
  (74404, 'Cobrança BB Desconto', NULL, 'CO', 1, 0.0330, 2, 1, 4151, '17', 0),
  (74405, 'Cobrança Itaú Componente', NULL, 'CO', 341, 0.0330, 2, 1, 4151, '109', 0),
  (74407, 'Cobrança BB Sem Boleto no Faturamento', NULL, 'CO', 1, 0.0330, 2, 1, 4151, '17', 1);
UPDATE orbex_fin.especie_cobranca SET codigo_carteira = 'RG' WHERE id_especie_cobranca = 74001;

INSERT INTO orbex_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, homologado)
VALUES (74401, 74401, 1, '0'), (74402, 74001, 5, NULL), (74403, 74404, 1, '1'), (74404, 74407, 1, '0');

UPDATE orbex_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1, imprime_comprovante_entrega = 0,
       caminho_imagens_cobrebemx = 'C:\CobreBemX\Imagens'
 WHERE codigo_empresa = 1;
UPDATE orbex.processo_notificacao SET remetente_default = 'financeiro@frigorificomodelo.com.br' WHERE id_processo_notificacao = 1;
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (74401, 214, 'FI', 'financeiro@wanderleyprado.com.br'),
  (74402, 213, 'FI', 'claudio.lemes@fazendalemes.com.br'),
  (74403, 213, 'FI', 'contas@fazendalemes.com.br');
UPDATE orbex_fin.cliente SET endereco_cobranca = 'Rua Barão do Rio Branco', numero_cobranca = '1200', bairro_cobranca = 'Centro',
       cep_cobranca = '79000-000'
 WHERE codigo_cliente = 26501;

INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_banco, sequencial_conta_corrente,
   data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, origem, manual,
   situacao_aprovacao, usuario_criacao)
VALUES
  (74401, 1, 1, 'BL-4401-1', 26501, 26501, 4151, 1, 74401, 1, 1, 1, current_date, current_date + 20, current_date + 20,
   1850.00, 2, 0.61, 0, 'D', 1, NULL, 'OPERADOR'),
  (74402, 1, 1, 'BL-4402-2', 74001, NULL, 4151, 1, 74401, 1, 1, NULL, current_date, current_date + 35, current_date + 35,
   920.35, 2, 0.31, 0, 'D', 1, NULL, 'OPERADOR'),
  (74403, 1, 1, 'BL-4403-1', 74001, NULL, 4151, 1, 74001, 1, 104, 5, current_date, current_date + 15, current_date + 15,
   3200.00, 2, 1.06, 0, 'D', 1, NULL, 'OPERADOR'),
  (74404, 1, 1, 'BL-4404-1', 26501, 26501, 4151, 1, 74404, 1, 1, 1, current_date, current_date + 25, current_date + 25,
   640.00, 2, 0.21, 0, 'D', 1, NULL, 'OPERADOR'),
  (74405, 1, 1, 'BL-4405-1', 74001, NULL, 4151, 1, 74405, 1, 341, 74401, current_date, current_date + 30, current_date + 30,
   1275.90, 2, 0.42, 0, 'D', 1, NULL, 'OPERADOR'),
  (74406, 1, 1, 'BL-4406-1', 74001, NULL, 4151, 1, 74401, 1, 1, 1, current_date, current_date + 30, current_date + 30,
   500.00, 2, 0.17, 0, 'D', 1, 'P', 'OPERADOR'),
  (74407, 1, 1, 'BL-4407-1', 26501, 26501, 4151, 1, 74407, 1, 1, 1, current_date, current_date + 30, current_date + 30,
   780.00, 2, 0.26, 0, 'D', 1, NULL, 'OPERADOR');

-- The protest line's instruction and a deduction of 50,00 on 74401.
INSERT INTO orbex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, tipo_modificacao)
VALUES (74401, 'CONCEDER ABATIMENTO', 'A', 'N', 'A');
INSERT INTO orbex_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, usuario_criacao, complemento)
VALUES (74401, 74401, 74401, 'OPERADOR', '50,00');
UPDATE orbex_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1;
