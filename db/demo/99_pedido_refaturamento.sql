-- The re-billing order of a goods return (host's menu "Digitação Pedido (refaturamento)"):
-- agent 997701 "Representações Vale Sul" (discounts promotional and special) and agent
-- 997704 without a price table; client 997702 "Mercado Bom Preço" of the agent in
-- region 997701 with credit limits, an open title and a pending order; client 997703
-- "Açougue Central", blocked by its latest history row; the returned order 997701
-- (number 19771) of client 997702, registered as re-billing return 997701 with four
-- returned products: a product sold by the unit, one by weight without a billing unit,
-- a kit of two components and one priced over the base table. Price table 7701 over
-- base table 7702; order category 997701 of the agent, 997702 of the client only.
-- Keys 997701 to 997749.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia, tipo_entidade, cpf_cnpj) VALUES
  (997701, 997701, 'Representações Vale Sul Ltda', 'Representações Vale Sul', 'J', '11222333000181'),
  (997702, 997702, 'Mercado Bom Preço Ltda', 'Mercado Bom Preço', 'J', '22333444000172'),
  (997703, 997703, 'Açougue Central Eireli', 'Açougue Central', 'J', '33444555000163'),
  (997704, 997704, 'Agência Norte Vendas Ltda', 'Agência Norte', 'J', '44555666000154');
INSERT INTO orbex_fin.representante (codigo_representante, nome, id_entidade, venda_padrao, tipo_agente,
                                     desconto_promocional, desconto_concedido, desconto_especial, percentual_limite_pedido) VALUES
  (997701, 'Representações Vale Sul Ltda', 997701, 2, 'V', 1, 0, 1, 10),
  (997704, 'Agência Norte Vendas Ltda', 997704, 1, 'V', 0, 0, 0, 0);
INSERT INTO orbex_fin.situacao_cliente (sequencial_situacao_cliente, descricao) VALUES (997701, 'Cliente em dia');
INSERT INTO orbex_fin.regiao_venda (id_regiao_venda, descricao) VALUES (997701, 'Região Vale Sul');
INSERT INTO orbex_fin.regiao_representante (id_regiao_venda, codigo_representante) VALUES (997701, 997701);
-- The demo's login types the region's orders.
INSERT INTO orbex_fin.regiao_usuario (id_regiao_venda, usuario) VALUES (997701, 'OPERADOR');
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, cgc, razao_social, tipo_pessoa, cidade, uf,
                               sequencial_situacao_cliente, sequencial_regiao_venda, permitir_desconto_especial,
                               limite_pedido, limite_credito) VALUES
  (997702, 997702, '22333444000172', 'Mercado Bom Preço Ltda', 'J', 'Campo Grande', 'MS', 997701, 997701, 1, 8000, 50000),
  (997703, 997703, '33444555000163', 'Açougue Central Eireli', 'J', 'Dourados', 'MS', 997701, 997701, 0, 2000, 5000);
INSERT INTO orbex_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES
  (997702, 997701), (997703, 997701);
INSERT INTO orbex_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo, usuario) VALUES
  (997701, 997703, current_date - 20, 'D', 'Débito quitado', 'ORBEX'),
  (997702, 997703, current_date - 2, 'B', 'Títulos vencidos', 'ORBEX');

INSERT INTO orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao) VALUES
  (997701, 997701, '28 dias (refaturamento)', 1), (997702, 997702, 'À vista (refaturamento)', 0);
INSERT INTO orbex_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (997701, 997701);
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, permissao_empresa, categoria_default) VALUES
  (997701, 'Venda refaturada', 0, 1), (997702, 'Venda ao cliente especial', 0, 0);
INSERT INTO orbex_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (997701, 997701);
INSERT INTO orbex_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente) VALUES (997702, 997702);
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
  (997701, 'Boleto refaturamento', 'CO'), (997702, 'Carteira do cliente', 'CA');
INSERT INTO orbex_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) VALUES (997701, 997701, 100);
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original,
   data_vencimento, valor, origem)
VALUES (997701, 1, 1, '19771-1', 997702, 997701, 4251, 1, 997701, 1, current_date - 5, current_date + 23, current_date + 23,
        4200.00, 'F');

INSERT INTO orbex_ven.tabela_preco (sequencial_tabela_preco, descricao, numero_tabela, codigo_empresa, cancelado, tipo_preco,
                                    sequencial_tabela_base) VALUES
  (997702, 'Tabela base Vale Sul', 7702, 1, 0, 'PR', NULL),
  (997701, 'Tabela Vale Sul', 7701, 1, 0, 'PR', 997702);
INSERT INTO orbex_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (997701, 997701);
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, peso_bruto, peso_liquido,
                               permite_carregar_producao_dia) VALUES
  (997701, 997701, 'COXÃO MOLE BOVINO RESFRIADO CX 10 KG', 10.4, 10, 1),
  (997702, 997702, 'CUPIM BOVINO RESFRIADO', 1, 1, 0),
  (997703, 997703, 'KIT CHURRASCO', 5.2, 5, 0),
  (997704, 997704, 'LINGUIÇA TOSCANA', 1, 1, 0),
  (997705, 997705, 'FRALDINHA BOVINA', 1, 1, 1),
  (997706, 997706, 'MAMINHA BOVINA RESFRIADA', 1, 1, 0);
INSERT INTO orbex_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES
  (997703, 997704, 2), (997703, 997705, 3);
-- Table 7701: minimum prices; the base table 7702 holds every product but the maminha.
INSERT INTO orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco, preco_minimo,
                                  preco_liberado, preco_promocao, peso_minimo_negociado) VALUES
  (997701, 997701, 997701, 23.00, 21.50, 0, 0, 100),
  (997702, 997701, 997702, 31.00, 28.90, 0, 0, NULL),
  (997703, 997701, 997703, 19.00, 17.00, 0, 0, NULL),
  (997704, 997701, 997704, 16.00, 14.00, 0, 0, NULL),
  (997705, 997701, 997705, 33.00, 30.00, 27.00, 0, NULL),
  (997706, 997701, 997706, 35.00, 32.00, 0, 0, NULL),
  (997711, 997702, 997701, 21.00, 21.00, 0, 0, NULL),
  (997712, 997702, 997702, 28.00, 28.00, 0, 0, NULL),
  (997713, 997702, 997703, 17.00, 17.00, 0, 0, NULL),
  (997714, 997702, 997704, 14.00, 14.00, 0, 0, NULL),
  (997715, 997702, 997705, 30.00, 30.00, 0, 0, NULL);

-- The returned order, its items and the registered re-billing return.
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_tabela_preco,
                              id_especie_cobranca, sequencial_regiao_venda, situacao, mercado, usuario_digitacao, forma_pedido)
VALUES (997701, 19771, 1, current_date - 5, 997701, 997702, 997701, 997701, 997701, 997701, 997701, 'A', 'I', 'ORBEX', '2');
-- The cupim was billed without a billing unit: re-billed, it enters without a value.
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, expedido,
                                   valor_unitario, tipo_unidade_medida, quantidade_devolvida, tipo_devolucao,
                                   unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento,
                                   valor_unitario_tabela) VALUES
  (997701, 997701, 997701, 12, 120, 1, 23.00, 'U', 12, 'R', 'CX', 12, 230.00, 21.50),
  (997702, 997701, 997702, 48.5, 48.5, 1, 31.00, 'P', 48.5, 'R', NULL, NULL, NULL, 28.90),
  (997703, 997701, 997703, 10, 50, 1, 19.00, 'P', 10, 'R', 'KG', 10, 19.00, 17.00),
  (997704, 997701, 997706, 20, 20, 1, 35.00, 'P', 20, 'R', 'KG', 20, 35.00, 32.00);
-- An order of the client still waiting to be invoiced (the credit box's pending orders).
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_tabela_preco,
                              id_especie_cobranca, sequencial_regiao_venda, situacao)
VALUES (997702, 19772, 1, current_date - 3, 997701, 997702, 997701, 997701, 997701, 997701, 997701, 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, expedido,
                                   valor_unitario, tipo_unidade_medida) VALUES
  (997705, 997702, 997702, 40, 40, 0, 30.00, 'P');
INSERT INTO orbex_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, tipo_devolucao, usuario)
VALUES (997701, 997701, 'R', 'ORBEX');
-- Returns registered later take keys after the demo's.
SELECT setval('orbex_ven.sq_devolucao_pedido', (SELECT max(id_devolucao_pedido)::bigint FROM orbex_ven.devolucao_pedido));

-- The company's order entry: categories of the agent, entry by sales region, prices
-- checked against the price list.
UPDATE orbex_ven.parametros SET filtro_categoria_pedido = 0, filtro_digitacao_pedido = 'R', tabela_preco_descentralizada = 0,
                                habilita_criterio_faturamento = 1
 WHERE codigo_empresa = 1;
UPDATE orbex.config_orbex SET utiliza_tabela_preco = 1, controla_numeracao_pedido = 1;
SELECT setval('orbex_ven.sq_pedido', 997730);
