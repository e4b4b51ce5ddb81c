-- The goods return walked to its re-billing order (host menu "Devolução de Mercadoria",
-- returned order 997651 of db/demo/99_devolucao_mercadoria.sql): the returned order's two
-- items were shipped in three boxes, and the price list 7701 of the re-billing agent
-- (db/demo/99_pedido_refaturamento.sql) prices its two products, so that the new order of
-- "&Gerar Pedido" takes them at their returned values and page 8's transfer moves the
-- boxes into it. Keys 997751 to 997757.
INSERT INTO orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco, preco_minimo,
                                  preco_liberado, preco_promocao, peso_minimo_negociado) VALUES
  (997751, 997701, 997651, 25.90, 24.00, 0, 0, NULL),
  (997752, 997701, 997652, 31.50, 29.00, 0, 0, NULL),
  (997753, 997702, 997651, 24.00, 24.00, 0, 0, NULL),
  (997754, 997702, 997652, 29.00, 29.00, 0, 0, NULL);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, peso,
                                        quantidade, data_producao, data_movimentacao, liberado, usuario_criacao) VALUES
  (997755, 997651, 'DV976510001', 997651, 12.0, 1, current_date - 10, current_date - 8, 1, 'EXPEDICAO'),
  (997756, 997651, 'DV976510002', 997651, 12.5, 1, current_date - 10, current_date - 8, 1, 'EXPEDICAO'),
  (997757, 997652, 'DV976510003', 997652, 11.5, 1, current_date - 10, current_date - 8, 1, 'EXPEDICAO');
