-- Demo plant: the editor of shipping-list invoices and its item editor (company 2,
-- series 2). On the shipping list 997220 the invoice 997201 (number 1231) of order 997221
-- bills 24,200 kg of boneless beef at 21,00 weighed in two lots (12,400 and 11,800) and
-- six boxes of offal at 15,00, less a promotional discount of 10,00: 508,20 + 90,00 -
-- 10,00 = 588,20. The ordinary shipping list keeps its items fixed; its tax lines and
-- titles are generated from the editor.
-- The distributed shipping list 997230 (its lots not yet distributed) carries the
-- invoice 997231 (number 1232) of order 997232: 20,000 kg of boneless beef at 22,00 in
-- three lots and two boxes of offal at 15,00 (440,00 + 30,00 = 470,00); there the
-- items, their lots and the discounts are edited.
-- The collection kind 997240, the representative 26501 and the condition 26501
-- (30/60 days) give the titles.

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo)
VALUES (997220, 2, current_date, 'LAC-997220', 26501, 'KLM-2B34');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              ordem_carregamento)
VALUES (997221, 997221, 2, current_date, 26501, 26502, 26501, 26501, 997220, 1);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, observacoes_corpo, origem, situacao,
   sequencial_condicao_pagamento)
VALUES (997201, 2, 1231, '2', 'NFE', current_date, current_date, 26502, 997221, 997220, 26501, 2, 'C', 598.20, 588.20, 0,
        0, 30.2, 'CAIXAS', 'MODELO', 24.2, 25.4, 'Entregar pela manhã', 'R', 'G', 26501);

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo,
                                distribuir)
VALUES (997230, 2, current_date, 'LAC-997230', 26501, 'KLM-2B34', 'C');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              ordem_carregamento)
VALUES (997232, 997232, 2, current_date, 26501, 26502, 26501, 26501, 997230, 1);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, origem, situacao,
   sequencial_condicao_pagamento)
VALUES (997231, 2, 1232, '2', 'NFE', current_date, current_date, 26502, 997232, 997230, 26501, 2, 'C', 470.00, 470.00, 0,
        0, 22, 'CAIXAS', 'MODELO', 20, 21, 'R', 'G', 26501);

INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, valor_unitario_pauta,
   tipo_unidade_medida, desconto, peso, codigo_natureza_operacao, aliquota_icms, aliquota_reducao)
VALUES (997202, 997201, 26501, 24.2, 21, 21.5, 'P', 0, 24.2, 5101, 12, 0),
       (997203, 997201, 26502, 6, 15, 0, 'U', 0, 1.2, 5101, 0, 0),
       (997233, 997231, 26501, 20, 22, 21.5, 'P', 0, 20, 5101, 12, 0),
       (997234, 997231, 26502, 2, 15, 0, 'U', 0, 1, 5101, 0, 0);
INSERT INTO orbex_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso, numero_caixa,
                                               data_producao)
VALUES (997204, 997202, 997204, 12.4, '997204', current_date - 3),
       (997205, 997202, 997205, 11.8, '997205', current_date - 3),
       (997235, 997233, 997235, 7.5, '997235', current_date - 2),
       (997236, 997233, 997236, 6.5, '997236', current_date - 2),
       (997237, 997233, 997237, 6, '997237', current_date - 2);
INSERT INTO orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto, sequencial_nota_saida, descricao, tipo, valor)
VALUES (997206, 997201, 'Promocional', 'PR', 10);

INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
VALUES (997240, 'CARTEIRA FATURAMENTO', 'CA');
INSERT INTO orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias)
VALUES (997241, 26501, 30), (997242, 26501, 60);
