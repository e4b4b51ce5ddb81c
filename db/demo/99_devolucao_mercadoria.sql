-- The goods return (host's menu "Devolução de Mercadoria", returned order 997651): order
-- 19765 of company 1 for Cláudio Roberto Lemes (customer 26501, supplier 997651 by the
-- same tax number), invoiced (invoice 19765) with an open title 997651, two items; order
-- 19766 of the same customer and representative with an open title 997652, which a
-- return credited on another sale takes as its rebate order; order 19767 of a bonus
-- category (operation 'B'), whose return of a bonus ends at its registration. The
-- bonus instruction of company 1 is "CONCEDER ABATIMENTO". Keys 997651 to 997699.
UPDATE orbex_fin.parametros SET codigo_bonificacao = 4 WHERE codigo_empresa IN (1, 2);

INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa)
SELECT 997651, razao_social, cgc, 'F' FROM orbex_fin.cliente WHERE codigo_cliente = 26501;

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao)
VALUES (997651, 'Bonificação de Carnes', 'B');

INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto) VALUES
  (997651, 997651, 'COSTELA BOVINA RESFRIADA'), (997652, 997652, 'FRALDINHA BOVINA RESFRIADA');

INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, data_emissao) VALUES
  (997651, 19765, 1, 26501, 26501, 26501, current_date - 8),
  (997652, 19766, 1, 26501, 26501, 26501, current_date - 5),
  (997653, 19767, 1, 26501, 26501, 997651, current_date - 4);
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
                                   valor_unitario, tipo_unidade_medida) VALUES
  (997651, 997651, 997651, 30, 360.000, 25.90, 'P'),
  (997652, 997651, 997652, 12, 144.000, 31.50, 'P'),
  (997653, 997652, 997651, 10, 120.000, 25.90, 'P'),
  (997654, 997653, 997652, 4, 48.000, 31.50, 'P');
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_pedido, codigo_cliente,
                                  data_emissao, valor_total) VALUES
  (997651, 1, 19765, '1', 997651, 26501, current_date - 7, 1155.00),
  (997652, 1, 19766, '1', 997652, 26501, current_date - 4, 259.00),
  (997653, 1, 19767, '1', 997653, 26501, current_date - 3, 126.00);
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, data_emissao, data_vencimento_original,
   data_vencimento, valor, origem) VALUES
  (997651, 1, 1, '19765-1', 26501, 26501, 4251, 1, 74002, 1, current_date - 7, current_date + 23, current_date + 23, 1155.00, 'F'),
  (997652, 1, 1, '19766-1', 26501, 26501, 4251, 1, 74002, 1, current_date - 4, current_date + 26, current_date + 26, 259.00, 'F'),
  (997653, 1, 1, '19767-1', 26501, 26501, 4251, 1, 74002, 1, current_date - 3, current_date + 27, current_date + 27, 126.00, 'F');
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida) VALUES
  (997651, 997651, 997651, 997651), (997652, 997652, 997652, 997652), (997653, 997653, 997653, 997653);
