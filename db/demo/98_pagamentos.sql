-- Demo plant: the payments that follow the NF-e of a shipping list. Company 2's
-- shipping list 98001 carries two invoices in typing to walk through the console's
-- shipping-list entry of the host's menu ("e-Doc de um Romaneio", 98001):
--   - invoice 98011 (NF-e 700051, number 1251) of order 98001 of Supermercado Central,
--     paid by credit card through the acquirer's checkout: the order's payment was
--     authorised for R$ 5.000,00, valid for ten more days; once the NF-e is authorised
--     the console captures it at the demo's stand-in checkout (orbex_demo_peers, under
--     /cielo), which records the capture;
--   - invoice 98012 (NF-e 700052, number 1252) of order 98002 of Rede Atacadista
--     Financiada, a client financed through Supplier Pay: before the batch its
--     pre-authorisation is revalidated and, once authorised, its billing and boletos
--     are requested (the stand-in package records each call in
--     ORBEX_VEN.SUPPLIER_PAY_CHAMADA).
-- The checkout's address and login are the integration row 981; its token is issued
-- by the stand-in at the first request.

INSERT INTO orbex_fin.credenciadora_cartao (id_credenciadora_cartao, nome, cnpj)
VALUES (98001, 'Cielo S.A.', '01027058000191');
INSERT INTO orbex_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (981, 'CieloCheckout', 'http://127.0.0.1:18481/cielo', 'loja-demo', 'demo-checkout-senha');
INSERT INTO orbex_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (9811, 981, 'Token', 'api/public/v2/token'),
       (9812, 981, 'CapturarTransacao', 'api/public/v2/orders'),
       (9813, 981, 'ConsultarPagamentoCheckoutOrderNumber', 'api/public/v2/orders');
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_credenciadora_cartao, tipo_integracao_api,
                                        id_integracao_api)
VALUES (98001, 'Cartão de Crédito (Checkout)', 'CT', 98001, 1, 981);

INSERT INTO orbex_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda)
VALUES (98001, 'Supplier Pay', 0);
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep,
                               uf, fone, id_pais, forma_analise_credito, id_tipo_analise_credito)
VALUES (98002, 'Rede Atacadista Financiada Ltda', 'J', '44.555.666/0001-77', '10.222.333-4', 'Av. Goiás', '500', 'Centro',
        '75900-000', 'GO', '(64) 3611-5000', 1058, 2, 98001);

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo)
VALUES (98001, 2, current_date, 'LAC-98001', 26501, 'KLM-2B34');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              ordem_carregamento, id_especie_cobranca, order_number_link, cartao_situacao,
                              supplier_codigo_transacao)
VALUES (98001, 98001, 2, current_date, 26501, 26502, 26502, 26501, 98001, 1, 98001, 'demo-98001', 'A', NULL),
       (98002, 98002, 2, current_date, 26501, 98002, 26502, 26501, 98001, 2, 26501, NULL, NULL, 'SP-DEMO-98002');
INSERT INTO orbex_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento,
                                                 vigencia_autorizacao, valor, status, bandeira, codigo_autorizacao)
VALUES (98001, 98001, 'F', now() - interval '1 day', now() - interval '1 day', now() + interval '10 days', 5000, 7, 'VISA',
        'DEMO98');

INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, desconto_valor, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_liquido,
   peso_bruto, placa_veiculo, uf_placa, observacoes_corpo, origem, situacao)
VALUES (98011, 2, 1251, '1', 'NFE', current_date, current_date, 26502, 98001, 98001, 26501, 2, 'F',
        5000, 5000, 0, 0, 0, 0, 0, 10, 'CAIXAS', 'MODELO', 250, 262, 'KLM-2B34', 'GO', 'Pago com cartão', 'R', 'G'),
       (98012, 2, 1252, '1', 'NFE', current_date, current_date, 98002, 98002, 98001, 26501, 2, 'F',
        4400, 4400, 0, 0, 0, 0, 0, 10, 'CAIXAS', 'MODELO', 200, 210, 'KLM-2B34', 'GO', 'Financiado Supplier Pay', 'R', 'G');
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto,
   peso, codigo_natureza_operacao, aliquota_icms, codigo_situacao_tributaria, base_calculo_icms, valor_icms,
   situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (98011, 98011, 26501, 10, 20, 'P', 0, 250, 5101, 12, '000', 5000, 600, '07', '07'),
       (98012, 98012, 26501, 10, 22, 'P', 0, 200, 5101, 12, '000', 4400, 528, '07', '07');
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, origem)
VALUES (98011, 98011, 1, 1, 1, 5101, 5000, 12, 600, 'A'),
       (98012, 98012, 1, 1, 1, 5101, 4400, 12, 528, 'A');

INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente, modelo_documento,
   tipo_documento, usuario_criacao, data_criacao, data_emissao, valor_total, chave_acesso)
SELECT 700050 + n, 2, 1250 + n, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now() + n * interval '1 second', current_date,
       CASE n WHEN 1 THEN 5000 ELSE 4400 END,
       '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || lpad((1250 + n)::text, 9, '0') || '1' ||
       lpad((1250 + n)::text, 9, '0')
  FROM generate_series(1, 2) n;
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 700051 WHERE sequencial_nota_saida = 98011;
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 700052 WHERE sequencial_nota_saida = 98012;
SELECT setval('orbex_nfe.sq_nota_fiscal',
              greatest((SELECT last_value FROM orbex_nfe.sq_nota_fiscal), (SELECT max(id_nota_fiscal)::bigint FROM orbex_nfe.nota_fiscal)));
