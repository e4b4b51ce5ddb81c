-- Demo plant: receivable titles and closing of manual invoices (host menu "Notas Fiscais
-- de Saída Manuais", "Altera"). Payment condition 996601 pays in 30, 60 and 90 days.
-- Invoice 996601 (number 6601, 900.00, condition 996601, charge kind 26501) has its three
-- titles (996601 to 996603) as the database's title generation makes them, written here
-- with keys of their own so that the sequences stay where the other demo rows expect; invoice 996602 (6602) has the same
-- condition and no title yet, so opening its titles tab generates them; invoice 996603
-- (6603) is closed, in emission; invoice 996604 (6604) was closed with a divergence,
-- which its "Divergências" tab lists.
INSERT INTO orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (996601, 996601, '30/60/90 dias', 1);
INSERT INTO orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias)
VALUES (996601, 996601, 30), (996602, 996601, 60), (996603, 996601, 90);

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, sequencial_condicao_pagamento, id_especie_cobranca, observacoes_corpo)
VALUES
  (996601, 1, 6601, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996101, 1, 900.00, 900.00,
   'C', 1, 0, 996601, 26501, 'Venda a prazo em três parcelas'),
  (996602, 1, 6602, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996101, 1, 250.00, 250.00,
   'C', 1, 0, 996601, 26501, 'Títulos gerados ao abrir a aba'),
  (996603, 1, 6603, 'NFe', '1', 'M', 'G', current_date - 2, current_date - 2, 27401, 996101, 1, 480.00, 480.00,
   'C', 1, 0, NULL, NULL, 'Fechada, em emissão'),
  (996604, 1, 6604, 'NFe', '1', 'M', NULL, current_date - 2, current_date - 2, 27401, 996101, 1, 510.00, 500.00,
   'C', 1, 0, NULL, NULL, 'Fechamento com divergência');
INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
       valor_unitario, valor_total)
VALUES (996601, 996601, 'Miúdos congelados', 100, 9.00, 900.00),
       (996603, 996603, 'Couro salgado', 12, 40.00, 480.00),
       (996604, 996604, 'Sebo industrial', 10, 50.00, 500.00);

INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual, sequencial_nota_saida,
       codigo_indice, id_especie_cobranca, sequencial_especie_titulo)
SELECT 996600 + p.n, 1, 1, 27401, '6601-' || p.n, current_date - 1, current_date - 1 + p.dias, current_date - 1 + p.dias,
       300.00, 'F', 0, 996601, 1, 26501, (SELECT sequencial_especie_titulo FROM orbex_fin.especie_titulo WHERE codigo_especie = 'DUP')
  FROM (VALUES (1, 30), (2, 60), (3, 90)) p (n, dias);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_pedido, sequencial_nota_saida)
VALUES (996601, 996601, NULL, 996601), (996602, 996602, NULL, 996601), (996603, 996603, NULL, 996601);
CALL orbex_mat.pkg_nota_saida__validar_nota_avulsa(996604);
