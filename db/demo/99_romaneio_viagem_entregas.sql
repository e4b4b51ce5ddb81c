-- Demo plant: a shipping list registered as a trip with several delivery points.
-- Company 2's shipping list 997901 (truck BBM-7E01, carrier Transportes Pantanal,
-- weighed loaded at 8,750.5 kg) carries the invoices in typing of three orders of
-- Rede Boi Bom Supermercados: order 997901 for its distribution centre in Dourados
-- (delivery place BB-DOU), order 997902 for its store in Ponta Porã (BB-PPO, no
-- coordinates) and order 997903 for the client's own address. To walk from the host's
-- menu ("e-Doc de um Romaneio", 997901): press "Envia"; once the three invoices are
-- authorised (and the carrier told by e-mail), the list is registered as a trip
-- ("Monitoramento" sends it again while it is still pending):
--   - the trip goes to the demo's stand-in monitoring service (/sivirafull) with three
--     deliveries in loading order: the client's own (its CNPJ as code), then the two
--     places, each place also listing the invoice of the order without a place;
--   - the log shows the start in black and the service's answer in green (the trip's
--     id and "Viagem 997901 importada"), and the list keeps status "A", the trip id and
--     the XML copies of what went and came back (the copy's "Senha" empty);
--   - what the service received lands in out/demo-peers/monitoramento, the password
--     masked;
--   - cancelling the three invoices cancels the trip ("C").
-- The login of the service is company 2's, set in db/demo/99_romaneio_transportadora.sql.

INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep,
                               cidade, uf, fone, id_pais, latitude, longitude)
VALUES (997901, 'Rede Boi Bom Supermercados Ltda', 'J', '61.222.333/0001-44', '28.444.555-6', 'Av. Afonso Pena', '4100',
        'Centro', '79002-071', 'Campo Grande', 'MS', '(67) 3325-9100', 1058, -20.45120000, -54.59980000);
INSERT INTO orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cep,
                                     codigo_local, cidade, latitude, longitude)
VALUES (997901, 997901, 'CD Dourados', 'Rodovia MS-156', 'km 3', 'Distrito Industrial', '79833-000', 'BB-DOU', 'Dourados',
        -22.22110000, -54.80560000),
       (997902, 997901, 'Loja Ponta Porã', 'Rua Marechal Floriano', '1210', 'Centro', '79900-000', 'BB-PPO', 'Ponta Porã',
        NULL, NULL);

INSERT INTO orbex_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, data_pesagem, peso_bruto, peso_liquido)
VALUES (997901, 2, 'BBM-7E01', 'MS', current_date + time '05:30', 8750.5, 6120.25);
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista,
                                placa_veiculo, sequencial_transportadora, id_pesagem, possui_romaneio_transbordo,
                                status_monitoramento)
VALUES (997901, 2, current_date, 'LAC-997901', 26501, 'BBM-7E01', 995601, 997901, 0, 'P');

INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              sequencial_local_entrega, ordem_carregamento, id_especie_cobranca, data_entrega)
VALUES (997901, 997901, 2, current_date, 26501, 997901, 26502, 26501, 997901, 997901, 2, 26501, current_date + 1),
       (997902, 997902, 2, current_date, 26501, 997901, 26502, 26501, 997901, 997902, 3, 26501, current_date + 2),
       (997903, 997903, 2, current_date, 26501, 997901, 26502, 26501, 997901, NULL, 1, 26501, NULL);

-- One invoice per order, issued and in typing (NF-e 1901 to 1903 of company 2).
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, desconto_valor, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_liquido,
   peso_bruto, placa_veiculo, uf_placa, observacoes_corpo, observacoes_adicionais, origem, situacao, id_nota_fiscal)
VALUES (997901, 2, 1901, '1', 'NFE', current_date, current_date + time '06:00', 997901, 997901, 997901, 26501, 995601, 'F',
        4820.40, 4820.40, 0, 0, 0, 0, 0, 60, 'CAIXAS', 'MODELO', 1500, 1562.4, 'BBM-7E01', 'MS', 'Carga refrigerada',
        'Entregar na doca 2', 'R', 'I', 997901),
       (997902, 2, 1902, '1', 'NFE', current_date, current_date + time '06:00', 997901, 997902, 997901, 26501, 995601, 'F',
        3105.75, 3105.75, 0, 0, 0, 0, 0, 40, 'CAIXAS', 'MODELO', 1000, 1041.6, 'BBM-7E01', 'MS', 'Carga refrigerada', NULL,
        'R', 'I', 997902),
       (997903, 2, 1903, '1', 'NFE', current_date, current_date + time '06:00', 997901, 997903, 997901, 26501, 995601, 'F',
        1250.05, 1250.05, 0, 0, 0, 0, 0, 16, 'CAIXAS', 'MODELO', 400, 416.64, 'BBM-7E01', 'MS', 'Carga refrigerada', NULL,
        'R', 'I', 997903);
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto,
   peso, codigo_natureza_operacao, aliquota_icms, codigo_situacao_tributaria, base_calculo_icms, valor_icms,
   situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (997901, 997901, 26501, 1500, 3.2136, 'P', 0, 1500, 5101, 12, '000', 4820.40, 578.45, '07', '07'),
       (997902, 997902, 26501, 1000, 3.10575, 'P', 0, 1000, 5101, 12, '000', 3105.75, 372.69, '07', '07'),
       (997903, 997903, 26501, 400, 3.125125, 'P', 0, 400, 5101, 12, '000', 1250.05, 150.01, '07', '07');
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, origem)
VALUES (997901, 997901, 1, 1, 1, 5101, 4820.40, 12, 578.45, 'A'),
       (997902, 997902, 1, 1, 1, 5101, 3105.75, 12, 372.69, 'A'),
       (997903, 997903, 1, 1, 1, 5101, 1250.05, 12, 150.01, 'A');
INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente, modelo_documento,
   tipo_documento, usuario_criacao, data_criacao, data_emissao, valor_total, chave_acesso)
SELECT 997900 + n, 2, 1900 + n, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now() + n * interval '1 second', current_date,
       CASE n WHEN 1 THEN 4820.40 WHEN 2 THEN 3105.75 ELSE 1250.05 END,
       '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || lpad((1900 + n)::text, 9, '0') || '1' ||
       lpad((1900 + n)::text, 9, '0')
  FROM generate_series(1, 3) n;
