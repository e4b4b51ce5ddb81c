-- The shipped-box transfer of a goods return (menu "Exportação de Produtos Expedidos"):
-- the returned order 997601 of the supermarket 997601, shipped in five boxes, and the
-- re-billing order 997602 still without boxes, both here; the master database (the
-- demo's far database, db/demo_filial/20_exportacao_produtos_expedidos.sql) holds the
-- order 997611 with two shipped boxes and the open order 997612. The returned order's
-- category checks its reception, so its boxes carry reception-consistency rows that a
-- move drops. Products 997601 "PICANHA RESFRIADA", 997602 "ALCATRA RESFRIADA" and the
-- kit 997603 made of picanha exist on both sides with the same keys.
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, romaneio_composicao) VALUES
  (997601, 997601, 'PICANHA RESFRIADA', 0), (997602, 997602, 'ALCATRA RESFRIADA', 0), (997603, 997603, 'KIT CHURRASCO', 0);
INSERT INTO orbex_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (997603, 997601);
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social) VALUES (997601, 'SUPERMERCADO BOA MESA LTDA');
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada)
VALUES (997601, 'VENDA COM RECEPÇÃO CONFERIDA', 1);

INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              data_emissao, situacao) VALUES
  (997601, 97601, 1, 997601, 997601, '2026-12-20', 'A'),
  (997602, 97602, 1, 997601, 997601, '2026-12-22', 'A');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   expedido, quantidade_expedida, peso_expedido) VALUES
  (997601, 997601, 997601, 3, 60, 1, 3, 61.5),
  (997602, 997601, 997602, 2, 40, 1, 2, 39.0),
  (997603, 997602, 997601, 3, 60, 0, 0, 0),
  (997604, 997602, 997602, 2, 40, 0, 0, 0);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,
                                        quantidade, id_lote, data_producao, data_movimentacao, codigo_almoxarifado,
                                        liberado, usuario_criacao) VALUES
  (997601, 997601, 'DV976010001', 997601, 20.5, 1, 997601, '2026-12-18', '2026-12-20', 3, 1, 'EXPEDICAO'),
  (997602, 997601, 'DV976010002', 997601, 21.0, 1, 997601, '2026-12-18', '2026-12-20', 3, 1, 'EXPEDICAO'),
  (997603, 997601, 'DV976010003', 997601, 20.0, 1, 997601, '2026-12-18', '2026-12-20', 3, 1, 'EXPEDICAO'),
  (997604, 997602, 'DV976010004', 997602, 19.5, 1, 997602, '2026-12-19', '2026-12-20', 3, 1, 'EXPEDICAO'),
  (997605, 997602, 'DV976010005', 997602, 19.5, 1, 997602, '2026-12-19', '2026-12-20', 3, 1, 'EXPEDICAO');
INSERT INTO orbex_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido) VALUES
  (997601, 'DV976010001', 997601), (997602, 'DV976010002', 997601), (997603, 'DV976010003', 997601);
