-- The undo of billing of a shipping list (host's menu "e-Doc de um Romaneio", list
-- 9954001, tab "Romaneio", "Desfazer Faturamento"): two typed NF-e of company 1, the first
-- of an order whose boxes left as other products than they entered with (so the list
-- reports its reclassification to the demo's webhook service, written under
-- out/demo-peers/webhooks) and with retained ICMS-ST units that go back to the entry's
-- control of another invoice; the second is a re-delivery: with it unticked, the undo of
-- the first asks about it first.
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (9954001, 26700, 'Reclassificacao', 'reclassificacao');

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (9954001, 1, current_date);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
                              reentrega, data_emissao) VALUES
  (9954001, 9401, 1, 26501, 9954001, 0, current_date), (9954002, 9402, 1, 26501, 9954001, 1, current_date);
INSERT INTO orbex_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,
                                                sequencial_romaneio_reentrega, situacao) VALUES (9954002, 9954002, 9954001, 'F');
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
                                   forma_emissao, valor_total, usuario_criacao, data_criacao, data_emissao) VALUES
  (9954001, 1, 9401, '1', 'NFE', 'D', 1, 3850.00, 'OPERADOR', now(), now()),
  (9954002, 1, 9402, '1', 'NFE', 'D', 1, 1240.00, 'OPERADOR', now(), now());
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, codigo_cliente, peso_bruto, data_saida) VALUES
  (9954001, 1, 9401, 9954001, 9954001, 9954001, 26501, 230.5, now()),
  (9954002, 1, 9402, 9954002, 9954001, 9954002, 26501, 75.0, now());

INSERT INTO orbex_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (9954001, '04', 'Produto Acabado');
INSERT INTO orbex_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (9954001, 'CARCACA BOVINA', 9954001);
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material) VALUES
  (9954001, 954001, 'CARCACA BOVINA', 9954001), (9954002, 954002, 'DIANTEIRO BOVINO', NULL);
INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_almoxarifado, operacao)
VALUES (9954001, 9954001, 3, 'E');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada)
VALUES (9954001, 9954001, 9954002, 9954001);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
                                        codigo_almoxarifado) VALUES
  (9954001, 9954001, 9954002, 118.25, 3), (9954002, 9954001, 9954002, 112.25, 3);

INSERT INTO orbex_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, codigo_material)
VALUES (9954001, 9954001, 100, 9954001);
INSERT INTO orbex_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada, codigo_material,
                                             sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES
  (9954001, 9954001, 9954001, 9954001, 2, 38), (9954002, 9954001, 9954001, 9954099, 60, 40);
