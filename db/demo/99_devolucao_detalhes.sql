-- The return details and the return reasons (host's menu "Motivos de Devolução" and
-- "Detalhes da Devolução", title 997401): reasons of both views with their occurrence
-- sectors, one of them a weight break; a returned order of company 1 (number 19741,
-- invoice 19741) whose title 997401 carries two instructions of the return, one sent to
-- the bank; two discounted items (with and without a reason) and a third without a
-- discount; the agent's account of the order with a commission and its reversal. Keys
-- 997401 to 997449.
INSERT INTO orbex_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES
  (997401, 'Comercial'), (997402, 'Expedição'), (997403, 'Qualidade');
INSERT INTO orbex_ven.motivo_devolucao_venda
  (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo, id_setor_ocorrencia_devolucao, ativo,
   gera_entrada_estoque, efetua_abatimento_titulo) VALUES
  (997401, 'Produto avariado no transporte', 0, 1, 997402, 1, 1, 1),
  (997402, 'Diferença de peso na recepção', 1, 1, 997402, 1, 0, 1),
  (997403, 'Pedido em duplicidade', 0, 0, 997401, 1, 1, 0),
  (997404, 'Temperatura fora do padrão', 0, 1, 997403, 0, 1, 1);
SELECT setval('orbex_ven.sq_motivo_devolucao_venda', 997410);

INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) VALUES
  (997401, 997401, 'PICANHA BOVINA RESFRIADA'), (997402, 997402, 'CONTRAFILE BOVINO RESFRIADO'),
  (997403, 997403, 'ACEM BOVINO CONGELADO');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao)
VALUES (997401, 19741, 1, 26501, current_date - 12);
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   quantidade_devolvida, desconto, codigo_motivo_devolucao, tipo_devolucao) VALUES
  (997401, 997401, 997401, 40, 480.000, 6, 517.80, 997401, 'D'),
  (997402, 997401, 997402, 30, 390.000, 2.5, 120.35, NULL, 'Q'),
  (997403, 997401, 997403, 20, 250.000, 0, 0, NULL, NULL);
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido, codigo_cliente,
                                  data_emissao, valor_total)
VALUES (997401, 1, 19741, '1', 997401, 26501, current_date - 11, 18640.00);
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original,
   data_vencimento, valor, origem)
VALUES (997401, 1, 1, '19741-1', 26501, 26501, 4251, 1, 74002, 1, current_date - 11, current_date + 19, current_date + 19,
        18640.00, 'F');
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
VALUES (997401, 997401, 997401, 997401);

INSERT INTO orbex_fin.remessa (sequencial_remessa, numero_remessa, data_remessa, codigo_banco, sequencial_conta_corrente)
VALUES (997401, 41, current_date - 2, 1, 1);
INSERT INTO orbex_fin.instrucao_titulo
  (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber, data, complemento, observacao,
   data_criacao, usuario_criacao, sequencial_remessa)
VALUES (997401, 11, 997401, current_date - 3, '517,80', 'Devolução parcial: 6 caixas de picanha avariadas no transporte.',
        current_date - 3, 'OPERADOR', 997401),
       (997402, 11, 997401, current_date - 1, '120,35', 'Quebra de peso do contrafilé apontada na recepção.',
        current_date - 1, 'SUPERVISOR', NULL);

INSERT INTO orbex_fin.conta_corrente_agente
  (id_conta_corrente_agente, codigo_empresa, codigo_representante, data_criacao, data_liberacao, status, id_especie_comissao,
   documento, valor_base, aliquota, valor_comissao, sequencial_pedido, tipo_liberacao, usuario_criacao) VALUES
  (997401, 1, 26501, current_date - 11, current_date - 10, 'L', 75001, '19741-1', 18640.00, 2.5, 466.00, 997401, 'C', 'OPERADOR'),
  (997402, 1, 26501, current_date - 3, current_date - 3, 'L', 75002, 'DEV-19741', 638.15, 2.5, 15.95, 997401, 'D', 'OPERADOR');
