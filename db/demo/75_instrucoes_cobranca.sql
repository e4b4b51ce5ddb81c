-- Collection instructions, approval of manual titles and the detail's own tabs on the
-- demo plant: a kind of instruction for every CAMPO_MODIFICACAO and every kind of
-- complement, one instruction already sent to the bank in a remittance, the
-- goods-return instruction codes of both companies, manual titles of company 2 in
-- each approval state, and remark lines and comments by two users. Keys 75001 to 75020.

-- Kinds: 1 to 3 come with the titles (74_titulos_receber.sql).
UPDATE orbex_fin.instrucao_cobranca SET atualiza_titulo = 1 WHERE codigo_instrucao_cobranca = 2;
INSERT INTO orbex_fin.instrucao_cobranca
  (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, complemento, gera_remessa, visivel_titulo_receber,
   necessita_aprovacao, atualiza_titulo) VALUES
  (4, 'CONCEDER ABATIMENTO', 'A', 'N', 1, 1, 1, 1, 1),
  (5, 'ALTERAR ESPÉCIE DE COBRANÇA', 'I', 'C', 1, 1, 1, 0, 0),
  (6, 'ALTERAR VALOR DO TÍTULO', 'V', 'N', 1, 1, 1, 0, 1),
  (7, 'PRORROGAR VENCIMENTO', NULL, 'D', 1, 1, 1, 0, 0),
  (8, 'PEDIDO DE BAIXA', NULL, 'V', 1, 1, 1, 0, 0),
  (9, 'SUSTAR PROTESTO', NULL, 'V', 0, 1, 1, 0, 0),
  (10, 'DEVOLUÇÃO INTEGRAL', 'A', 'N', 1, 1, 1, 0, 1),
  (11, 'DEVOLUÇÃO PARCIAL', 'A', 'N', 1, 1, 1, 0, 1),
  (12, 'DEVOLUÇÃO INTEGRAL DEPÓSITO', 'A', 'N', 1, 0, 1, 0, 1),
  (13, 'DEVOLUÇÃO PARCIAL DEPÓSITO', 'A', 'N', 1, 0, 1, 0, 1),
  (14, 'CLASSIFICAÇÃO COM ENVIO', 'A', 'N', 1, 1, 1, 0, 1),
  (15, 'CLASSIFICAÇÃO SEM ENVIO', 'A', 'N', 1, 0, 1, 0, 1);
-- Only the supervisor may order a title written off at the bank.
INSERT INTO orbex_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (8, 'SUPERVISOR');
UPDATE orbex_fin.parametros
   SET codigo_instrucao_integral = 10, codigo_instrucao_parcial = 11, instrucao_integral_deposito = 12,
       instrucao_parcial_deposito = 13, classificacao_com_envio = 14, classificacao_sem_envio = 15,
       devolucao_outra_venda_c_envio = 11, devolucao_outra_venda_s_envio = 13;
UPDATE orbex_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 2;
UPDATE orbex_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'OPERADOR';

-- The protest order of 74001 went to the bank in remittance 12; a due-date extension
-- of 74005 waits for the next one.
INSERT INTO orbex_fin.remessa (sequencial_remessa, numero_remessa, data_remessa, codigo_banco, sequencial_conta_corrente)
VALUES (75001, 12, current_date - 3, 1, 1);
INSERT INTO orbex_fin.retorno (sequencial_retorno, data_retorno, codigo_banco, sequencial_conta_corrente)
VALUES (75001, current_date - 1, 1, 1);
UPDATE orbex_fin.instrucao_titulo SET sequencial_remessa = 75001, data_criacao = current_date - 4 WHERE sequencial_instrucao_receber = 74001;
INSERT INTO orbex_fin.instrucao_titulo
  (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario, complemento, observacao,
   data_criacao, usuario_criacao)
VALUES (75001, 7, 74005, current_date - 1, NULL, to_char(current_date + 40, 'DD/MM/YYYY'), 'Cliente pediu prazo até a safra.',
        current_date - 1, 'SUPERVISOR');
INSERT INTO orbex_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data,
                                              sequencial_instrucao_receber)
VALUES (75001, NULL, 'V', 'SUPERVISOR', current_date - 1, 75001);

-- Manual titles of company 2, which asks approval of them: pending, waiting, approved
-- and refused.
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original,
   data_vencimento, valor, multa, mora_diaria, origem, manual, situacao_aprovacao, data_aprovacao, usuario_aprovacao,
   usuario_criacao, observacao)
VALUES
  (75001, 2, 2, 'MAN-501', 26501, 26501, 4251, 1, 74002, 1, current_date, current_date + 30, current_date + 30, 1850.00, 2, 0.61,
   'D', 1, 'P', NULL, NULL, 'OPERADOR', 'Aluguel de pastagem, retiro Boa Vista.'),
  (75002, 2, 2, 'MAN-502', 26501, 26501, 4251, 1, 74002, 1, current_date - 2, current_date + 28, current_date + 28, 2300.00, 2, 0.76,
   'D', 1, 'N', NULL, NULL, 'OPERADOR', NULL),
  (75003, 2, 2, 'MAN-503', 74001, NULL, 4152, 1, 74002, 1, current_date - 6, current_date + 24, current_date + 24, 975.30, 2, 0.32,
   'D', 1, 'A', current_date - 5, 'SUPERVISOR', 'OPERADOR', NULL),
  (75004, 2, 2, 'MAN-504', 74001, NULL, 4152, 1, 74002, 1, current_date - 9, current_date + 21, current_date + 21, 640.00, 2, 0.21,
   'D', 1, 'R', current_date - 8, 'SUPERVISOR', 'OPERADOR', 'Valor divergente do contrato.');

-- Comments by two users and remark lines on 74005; company 1 lets the
-- author delete a comment and its collection users delete those of others.
INSERT INTO orbex_fin.comentario_titulo_receber
  (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia, data_prox_ocorrencia, comentario, usuario)
VALUES (75001, 74005, current_date - 3, current_date + 5, 'Financeiro do cliente confirmou o recebimento do boleto.', 'OPERADOR'),
       (75002, 74005, current_date - 1, NULL, 'Cliente solicitou prorrogação; aguardando aprovação da gerência.', 'SUPERVISOR');
INSERT INTO orbex_fin.titulo_receber_observacao
  (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)
VALUES (75001, 74005, current_date - 3, '11870', '1', 2840.50), (75002, 74005, current_date - 2, '11871', '1', 1000.00);
UPDATE orbex_ven.parametros SET bo_permite_usuario_excluir = 1, bo_permite_outros_excluir = 1 WHERE codigo_empresa = 1;
INSERT INTO orbex_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'SUPERVISOR');

-- The agent's commission on 74001 (2.5 % of 12,500.00) in the agents' current account.
INSERT INTO orbex_fin.especie_comissao (id_especie_comissao, descricao, operacao) VALUES
  (75001, 'COMISSÃO DE VENDA', 'C'), (75002, 'ESTORNO DE COMISSÃO', 'D');
INSERT INTO orbex_fin.conta_corrente_agente
  (id_conta_corrente_agente, codigo_empresa, codigo_representante, sequencial_titulo_receber, data_criacao, status,
   id_especie_comissao, documento, valor_base, aliquota, valor_comissao, id_tipo_comissao)
VALUES (75001, 1, 26501, 74001, current_date - 5, 'A', 75001, 'RC-1001-1', 12500.00, 2.5, 312.50, 26501);

SELECT setval('orbex_fin.sq_instrucao_titulo', 75100);
