-- Demo plant: the services of a shipping list. Company 2's shipping list 995601 (truck
-- PNT-5A60, carrier Transportes Pantanal) carries twelve invoices in typing of order
-- 995601 of Supermercado Rastreado, to walk from the host's menu ("e-Doc de um
-- Romaneio", 995601):
--   - "Envia" sends them; once authorised, the carrier is told by e-mail which invoices
--     travel: two messages (ten invoices and "CONTINUE...", then two) to each of its two
--     addresses, queued in the outbox ORBEX.NOTIFICACAO; "Reenvia Email" queues them again;
--   - the shipping list is then registered as a trip at the trip-monitoring service
--     (the demo's stand-in under /sivirafull; "Monitoramento" sends a list still
--     pending), and the order's boxes go to the traceability service (/safetrace);
--     both write what they receive into out/demo-peers;
--   - cancelling every invoice cancels the trip at the monitoring service;
--   - the speed button "Exportar para Excel" writes the tab's grid to a workbook.
-- The services' logins are demo values, kept in the columns their clients read.

INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, e_mail, fone)
VALUES (995601, 995601, 'Transportes Pantanal Ltda', 'frota@transportespantanal.com.br', '(67) 3321-5600');
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (995601, 995601, 'FA', 'expedicao@transportespantanal.com.br'),
       (995602, 995601, 'CO', 'gerencia@transportespantanal.com.br');
INSERT INTO orbex.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (995601, 'EXPEDIÇÃO - TRANSPORTADORA', NULL),
       (995602, 'RASTREABILIDADE', 'qualidade@frigorificomodelo.com.br');
INSERT INTO orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem)
VALUES (995601, 995601, 'NOTAS DO ROMANEIO', 'Romaneio <SEQUENCIAL_ROMANEIO> - <RAZAO_SOCIAL_EMPRESA> - placa <PLACA_VEICULO>',
        'Prezados da <razao_social_transportadora>,' || chr(13) || chr(10) || chr(13) || chr(10) ||
        'Seguem as notas fiscais que viajam no caminhão <placa_veiculo> (romaneio <sequencial_romaneio>):' || chr(13) ||
        chr(10) || chr(13) || chr(10) || '<lista_dados_notas>' || chr(13) || chr(10) || 'Atenciosamente,' || chr(13) ||
        chr(10) || '<razao_social_empresa>'),
       (995602, 995602, 'FALHA RASTREABILIDADE', NULL, NULL);
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf, ativa,
                                      enviar_email_transportadora, id_auto_texto, utiliza_sistema_monitoramento)
VALUES (995601, 995601, 'Transportes Pantanal Ltda', '33.444.555/0001-60', 'MS', 1, 1, 995601, 1);

UPDATE orbex_fis.empresa SET mail_faturamento_saida = 'faturamento@frigorificomodelo.com.br' WHERE codigo_empresa = 2;
UPDATE orbex_ven.parametros
   SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R',
       web_service_url = 'http://127.0.0.1:18481/sivirafull/Service.asmx', web_service_usuario = 'frigorifico-demo',
       web_service_senha = 'demo-monitoramento-senha', codigo_cancelamento = 'NF-CANCELADA',
       tipo_monitoramento = 'REFRIGERADO', temperatura_minima = -18, temperatura_maxima = 0,
       integra_safe_trace = 1, url_safe_trace = 'http://127.0.0.1:18481/safetrace/envio',
       usuario_safe_trace = 'frigorifico-demo', senha_safe_trace = 'demo-rastreio-senha',
       destinatario_safe_trace = 'qualidade@frigorificomodelo.com.br', id_auto_texto_safe_trace = 995602
 WHERE codigo_empresa = 2;

INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep,
                               cidade, uf, fone, id_pais, ativo_safe_trace, latitude, longitude)
VALUES (995601, 'Supermercado Rastreado Ltda', 'J', '55.666.777/0001-88', '28.333.444-5', 'Rua da Rastreabilidade', '77',
        'Centro', '79002-000', 'Campo Grande', 'MS', '(67) 3384-7700', 1058, 1, -20.46970000, -54.62010000);

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista,
                                placa_veiculo, sequencial_transportadora, possui_romaneio_transbordo)
VALUES (995601, 2, current_date, 'LAC-995601', 26501, 'PNT-5A60', 995601, 0);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              ordem_carregamento, id_especie_cobranca, data_entrega)
VALUES (995601, 995601, 2, current_date, 26501, 995601, 26502, 26501, 995601, 1, 26501, current_date + 1);

INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, desconto_valor, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_liquido,
   peso_bruto, placa_veiculo, uf_placa, observacoes_corpo, origem, situacao)
SELECT 995600 + n, 2, 1600 + n, '1', 'NFE', current_date, current_date, 995601, 995601, 995601, 26501, 995601, 'F',
       2000 + 10 * n, 2000 + 10 * n, 0, 0, 0, 0, 0, 10, 'CAIXAS', 'MODELO', 100, 105.5, 'PNT-5A60', 'MS',
       'Carga refrigerada', 'R', 'I'
  FROM generate_series(1, 12) n;
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto,
   peso, codigo_natureza_operacao, aliquota_icms, codigo_situacao_tributaria, base_calculo_icms, valor_icms,
   situacao_tributaria_pis, situacao_tributaria_cofins)
SELECT 995600 + n, 995600 + n, 26501, 100, 20 + n / 10.0, 'P', 0, 100, 5101, 12, '000', 2000 + 10 * n, (2000 + 10 * n) * 0.12,
       '07', '07'
  FROM generate_series(1, 12) n;
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, origem)
SELECT 995600 + n, 995600 + n, 1, 1, 1, 5101, 2000 + 10 * n, 12, (2000 + 10 * n) * 0.12, 'A'
  FROM generate_series(1, 12) n;
INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente, modelo_documento,
   tipo_documento, usuario_criacao, data_criacao, data_emissao, valor_total, chave_acesso)
SELECT 995600 + n, 2, 1600 + n, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now() + n * interval '1 second', current_date,
       2000 + 10 * n,
       '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || lpad((1600 + n)::text, 9, '0') || '1' ||
       lpad((1600 + n)::text, 9, '0')
  FROM generate_series(1, 12) n;
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida WHERE sequencial_nota_saida BETWEEN 995601 AND 995612;

-- The order's boxes: two lots of the shipped product.
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
VALUES (995601, 995601, 26501);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa, data_producao,
                                        peso_embalagem)
VALUES (995601, 995601, 24.750, '995601000000001', current_date - 2 + time '05:40', 0.8),
       (995602, 995601, 25.120, '995601000000002', current_date - 2 + time '05:42', 0.8);

SELECT setval('orbex_nfe.sq_nota_fiscal',
              greatest((SELECT last_value FROM orbex_nfe.sq_nota_fiscal), (SELECT max(id_nota_fiscal)::bigint FROM orbex_nfe.nota_fiscal)));
