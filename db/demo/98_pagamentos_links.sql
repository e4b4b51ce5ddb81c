-- Demo plant: sales orders of company 2 paid by card through the checkout's payment
-- links, one in each card situation, on the demo's checkout (integration row 981,
-- orbex_demo_peers under /cielo, which makes, changes, reads and deletes links and
-- answers a link's payments authorised):
--   996201 link issued, payment awaited ('P', valid 15 more days), with a weighed and a
--          unit item;
--   996202 authorised through its link ('A');
--   996203 refused ('R');
--   996204 link deleted ('C').
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (996201, 981, 'CancelarTransacao', 'api/public/v2/orders'),
       (996202, 981, 'CriarLinkPagamento', 'api/public/v1/products'),
       (996203, 981, 'AtualizarLinkPagamento', 'api/public/v1/products'),
       (996204, 981, 'ExcluirLinkPagamento', 'api/public/v1/products'),
       (996205, 981, 'ConsultarLinkPagamento', 'api/public/v1/products'),
       (996206, 981, 'ConsultarPagamentoIDLink', 'api/public/v1/products');
UPDATE orbex_fin.especie_cobranca SET perc_pre_autorizacao = 10 WHERE id_especie_cobranca = 98001;
UPDATE orbex_ven.produto SET peso_liquido = 0.5 WHERE sequencial_produto = 26502;

INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, id_especie_cobranca,
                              id_link, url_link, order_number_link, cartao_situacao, situacao, data_entrega)
VALUES (996201, 996201, 2, current_date, 26501, 26502, 26502, 26501, 98001, 'demo-link-996201',
        'https://cielolink.demo/demo-link-996201', NULL, 'P', 'E', current_date + 3),
       (996202, 996202, 2, current_date, 26501, 26502, 26502, 26501, 98001, 'demo-link-996202',
        'https://cielolink.demo/demo-link-996202', 'demo-996202', 'A', 'A', current_date + 3),
       (996203, 996203, 2, current_date, 26501, 26502, 26502, 26501, 98001, 'demo-link-996203',
        'https://cielolink.demo/demo-link-996203', 'demo-996203', 'R', 'C', current_date + 3),
       (996204, 996204, 2, current_date, 26501, 26502, 26502, 26501, 98001, NULL, NULL, NULL, 'C', 'E', current_date + 3);
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, expedido,
                                   peso_expedido, embalagem, tipo_unidade_medida, valor_unitario)
SELECT 996200 + 2 * n - 1, 996200 + n, 26501, 10, 1, 12.345, 'L', 'P', 59.90 FROM generate_series(1, 4) n
UNION ALL
SELECT 996200 + 2 * n, 996200 + n, 26502, 4, 0, 0, NULL, 'U', 12.50 FROM generate_series(1, 4) n;
INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento,
                                                 vigencia_autorizacao, valor, status, link_preautorizacao)
VALUES (996201, 996201, 'A', now(), now(), now() + interval '15 days', 868.41, 1, 'https://cielolink.demo/demo-link-996201'),
       (996202, 996202, 'A', now() - interval '2 days', now() - interval '2 days', now() + interval '13 days', 868.41, 1,
        'https://cielolink.demo/demo-link-996202'),
       (996203, 996202, 'P', now() - interval '1 day', now() - interval '1 day', now() + interval '14 days', 868.41, 7, NULL),
       (996204, 996203, 'A', now() - interval '2 days', now() - interval '2 days', now() + interval '13 days', 868.41, 1,
        'https://cielolink.demo/demo-link-996203'),
       (996205, 996203, 'C', now() - interval '1 day', now() - interval '1 day', now() + interval '14 days', 868.41, 3, NULL),
       (996206, 996204, 'A', now() - interval '3 days', now() - interval '3 days', now() + interval '12 days', 868.41, 1,
        'https://cielolink.demo/demo-link-996204'),
       (996207, 996204, 'C', now() - interval '1 day', now() - interval '1 day', NULL, NULL, 5, NULL);
