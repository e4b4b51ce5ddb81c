-- The master database's side of the shipped-box transfer's demo
-- (db/demo/99_exportacao_produtos_expedidos.sql): the same products and client, the
-- order 997611 with two shipped boxes of picanha and the open order 997612 with an
-- item of each product and no boxes.
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, romaneio_composicao) VALUES
  (997601, 997601, 'PICANHA RESFRIADA', 0), (997602, 997602, 'ALCATRA RESFRIADA', 0), (997603, 997603, 'KIT CHURRASCO', 0);
INSERT INTO orbex_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (997603, 997601);
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social) VALUES (997601, 'SUPERMERCADO BOA MESA LTDA');

INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao) VALUES
  (997611, 97611, 1, 997601, '2026-12-21', 'A'),
  (997612, 97612, 1, 997601, '2026-12-23', 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   expedido, quantidade_expedida, peso_expedido) VALUES
  (997611, 997611, 997601, 2, 40, 1, 2, 41.0),
  (997612, 997612, 997601, 3, 60, 0, 0, 0),
  (997613, 997612, 997602, 2, 40, 0, 0, 0);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,
                                        quantidade, id_lote, data_producao, data_movimentacao, codigo_almoxarifado,
                                        liberado, usuario_criacao) VALUES
  (997611, 997611, 'DV976110001', 997601, 20.5, 1, 997611, '2026-12-19', '2026-12-21', 3, 1, 'EXPEDICAO'),
  (997612, 997611, 'DV976110002', 997601, 20.5, 1, 997611, '2026-12-19', '2026-12-21', 3, 1, 'EXPEDICAO');
