-- Demo plant: the cancellation of shipping-list notes and the EPEC contingency list.
--
-- Shipping list 98401 of company 1 (host's menu "e-Doc de um Romaneio", 98401) carries
-- three authorised NF-e of Supermercado Central that the demo's manager knows:
--   18211  order 98411, shipped by hand: only the justification is asked
--   18212  order 98412, shipped reading its three boxes with the barcode reader
--   18213  order 98413, shipped with the reader too (two boxes)
-- Company 1 asks a closed physical reception for the reason "Desistência da Venda":
-- 98441 closed the goods of 18212, 98442 those of 18213. For "Novo Faturamento" the
-- orders 98431 and 98432 (approved, on shipping list 98402, not shipped, one item of the
-- same product, no boxes yet) take the boxes through "Transferir Expedição"; leaving the
-- dialog with "Sair" moves them back. Ticking 18212 alone gives the single-note form,
-- 18212 and 18213 together the grid of several notes.
--
-- Company 2 watches its EPEC notes (every 5 minutes): NF-e 5111, issued in EPEC and
-- still in processing, makes the console's red bar "Documentos em Contingência não
-- Autorizados: 1 (Transmitir)" (host's menu "e-Doc de uma NF-e", 700038); its button
-- opens the EPEC list, whose "Transmitir" has the demo's manager authorise the note.

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, placa_veiculo)
VALUES (98401, 1, current_date, 'LAC-98401', 'QWE-9A81'), (98402, 1, current_date, NULL, NULL);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_romaneio, ordem_carregamento, situacao)
VALUES (98411, 98411, 1, current_date, 26501, 26502, 98401, 1, 'F'),
       (98412, 98412, 1, current_date, 26501, 26502, 98401, 2, 'F'),
       (98413, 98413, 1, current_date, 26501, 26502, 98401, 3, 'F'),
       (98431, 98431, 1, current_date, 26501, 26502, 98402, 1, 'A'),
       (98432, 98432, 1, current_date, 26501, 26502, 98402, 2, 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, expedido,
                                   quantidade_expedida, peso_expedido)
VALUES (9841101, 98411, 26501, 2, 40, 1, 2, 40), (9841201, 98412, 26501, 3, 61, 1, 3, 61),
       (9841301, 98413, 26501, 2, 41, 1, 2, 41), (9843101, 98431, 26501, 3, 61, 0, 0, 0),
       (9843201, 98432, 26501, 2, 41, 0, 0, 0);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,
                                        quantidade, data_producao, liberado)
VALUES (98001, 9841201, '0001982021', 26501, 20.5, 1, current_date - 2, 1),
       (98002, 9841201, '0001982022', 26501, 21.0, 1, current_date - 2, 1),
       (98003, 9841201, '0001982023', 26501, 19.5, 1, current_date - 2, 1),
       (98004, 9841301, '0001982031', 26501, 20.0, 1, current_date - 2, 1),
       (98005, 9841301, '0001982032', 26501, 21.0, 1, current_date - 2, 1);

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                                   valor_total, data_emissao, data_criacao, usuario_criacao, chave_acesso, numero_protocolo,
                                   data_autorizacao, tipo_documento, nome_dest, sequencial_nota, origem)
SELECT 984000 + n, 1, 18210 + n, '1', 'NFE', 'A', 1, 850 * n, current_date, now() + n * interval '1 second', 'OPERADOR',
       '5026121122233300018155001' || lpad((18210 + n)::text, 9, '0') || '1' || lpad((18210 + n)::text, 9, '0'),
       '150260000' || lpad((18210 + n)::text, 6, '0'), now(), 1, 'Supermercado Central', 98410 + n, 'F'
  FROM generate_series(1, 3) n;
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
                                  codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido,
                                  id_nota_fiscal, origem, situacao)
SELECT 98410 + n, 1, 18210 + n, '1', 'NFE', current_date, current_date, 26502, 98410 + n, 98401, 26501, 984000 + n, 'R', 'A'
  FROM generate_series(1, 3) n;
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, tipo_unidade_medida, peso, modo_embarque)
VALUES (98411, 98411, 26501, 2, 21.25, 'P', 40, NULL), (98412, 98412, 26501, 3, 21.25, 'P', 61, 'L'),
       (98413, 98413, 26501, 2, 21.25, 'P', 41, 'L');

INSERT INTO orbex_ven.recepcao_produto (id_recepcao_produto, numero_recepcao, codigo_empresa, tipo_recepcao, data_recepcao,
                                        data_encerramento, sequencial_nota_saida)
VALUES (98441, 301, 1, 'N', current_date, current_date, 98412), (98442, 302, 1, 'N', current_date, current_date, 98413);
INSERT INTO orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso)
VALUES (98441, 98441, 26501, 3, 61), (98442, 98442, 26501, 2, 41);
UPDATE orbex_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 1;

-- The EPEC note of company 2.
UPDATE orbex_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 2;
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                                   valor_total, data_emissao, data_criacao, usuario_criacao, chave_acesso, tipo_documento,
                                   nome_dest, sequencial_nota, origem, data_contingencia, justificativa_contingencia)
VALUES (984011, 2, 5111, '1', 'NFE', 'P', 4, 1275, current_date, now(), 'OPERADOR',
        '5226121122233300026255001' || lpad('5111', 9, '0') || '4' || lpad('5111', 9, '0'), 1, 'Supermercado Central',
        98421, 'F', now(), 'SEFAZ fora do ar');
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
                                  codigo_cliente, id_nota_fiscal, origem, situacao)
VALUES (98421, 2, 5111, '1', 'NFE', current_date, current_date, 26502, 984011, 'R', 'A');
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, tipo_unidade_medida, peso)
VALUES (98421, 98421, 26501, 3, 21.25, 'P', 60);
