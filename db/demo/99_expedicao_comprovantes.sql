-- Demo plant: shipping list 995801 of company 1 for client 995801, with two authorised
-- invoices whose delivery receipts and stub list print from the console's shipping-list
-- tab ("Comprovantes"): 5801 of 14 lines (two page groups) with two titles, 5802 of 3
-- lines. The boxes of 5801 were read at the shipping with the barcode reader, and the
-- client receives each invoice's shipping data file in its layout 995801 (semicolon-
-- separated text): "Reenvia Email" on the tab queues it in the outbox for the client's
-- invoicing address, with the template of notification process 7.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, nome_fantasia, endereco,
       numero, bairro, cep, uf, fone, celular)
VALUES (995801, 995801, 'Distribuidora Pantanal de Carnes Ltda', 'J', '45678912000134', 'Pantanal Carnes',
        'Avenida Afonso Pena', '4120', 'Centro', '79002-070', 'MS', '6733214455', '67991234567');
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, cgc, inscricao_estadual, razao_social, tipo_pessoa, endereco,
       numero, bairro, cidade, cep, uf, fone)
VALUES (995801, 995801, '45678912000134', '283456789', 'Distribuidora Pantanal de Carnes Ltda', 'J',
        'Avenida Afonso Pena', '4120', 'Centro', 'Campo Grande', '79002-070', 'MS', '6733214455');
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (995801, 995801, 'FA', 'faturamento@pantanalcarnes.com.br'),
       (995802, 995801, 'FA', 'expedicao@pantanalcarnes.com.br');
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo)
VALUES (995801, 1, timestamp '2026-12-18 06:30:00', 'RDM4E58');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, codigo_cliente,
       sequencial_romaneio, ordem_carregamento)
VALUES (995801, 5801, 1, timestamp '2026-12-16 00:00:00', 995801, 995801, 1),
       (995802, 5802, 1, timestamp '2026-12-16 00:00:00', 995801, 995801, 2);
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao,
       forma_emissao, valor_total, usuario_criacao, data_criacao, data_emissao, chave_acesso, id_entidade_dest,
       nome_dest, cnpj_cpf_dest)
VALUES (995801, 1, 5801, '1', 'NFE', 'A', 1, 3361.40, 'OPERADOR', timestamp '2026-12-18 06:40:00',
        timestamp '2026-12-18 00:00:00', '50261211222333000181550010000058011000058014', 995801, 'Distribuidora Pantanal de Carnes Ltda', '45678912000134'),
       (995802, 1, 5802, '1', 'NFE', 'A', 1, 612.00, 'OPERADOR', timestamp '2026-12-18 06:41:00',
        timestamp '2026-12-18 00:00:00', '50261211222333000181550010000058021000058020', 995801, 'Distribuidora Pantanal de Carnes Ltda', '45678912000134');
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, id_nota_fiscal,
       sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida, data_emissao, valor_total, placa_veiculo)
VALUES (995801, 1, 5801, '1', 'NFE', 995801, 995801, 995801, 995801, timestamp '2026-12-18 00:00:00',
        timestamp '2026-12-18 00:00:00', 3361.40, 'RDM4E58'),
       (995802, 1, 5802, '1', 'NFE', 995802, 995801, 995802, 995801, timestamp '2026-12-18 00:00:00',
        timestamp '2026-12-18 00:00:00', 612.00, 'RDM4E58');
-- 14 lines of boneless beef of 18 to 31 kg at 9,80 (5801) and 3 lines of offal (5802).
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, codigo_unidade_medida, modo_embarque)
SELECT 99580100 + g, 995801, 26501, 1, 17 + g, 9.80, 'KG', 'L' FROM generate_series(1, 14) g;
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, codigo_unidade_medida)
SELECT 99580200 + g, 995802, 26502, 68, 0, 3.00, 'UN' FROM generate_series(1, 3) g;
-- One box read per line of 5801.
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, peso_embalagem,
       numero_caixa, data_producao, data_movimentacao, quantidade, id_item_saida_produto)
SELECT 9958010 + g, 0, 41200 + g, 17 + g, 0.35, 'CX' || lpad((995800 + g)::text, 8, '0'), timestamp '2026-12-15 00:00:00',
       timestamp '2026-12-18 06:00:00' + g * interval '37 seconds', 1, 99580100 + g
  FROM generate_series(1, 14) g;
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor)
VALUES (995801, 1, '5801/1', timestamp '2027-01-17 00:00:00', 1680.70),
       (995802, 1, '5801/2', timestamp '2027-02-16 00:00:00', 1680.70);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_pedido, sequencial_nota_saida)
VALUES (995801, 995801, 995801, 995801), (995802, 995802, 995801, 995801);

-- The client's shipping data file: layout 995801, semicolon-separated.
INSERT INTO orbex_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato, ativo, expedicao)
VALUES (995801, 'Pantanal Carnes - caixas expedidas', 'P', 1, 1);
INSERT INTO orbex_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
VALUES (995801, 995801, 'TEXTO_FIXO_1', 'EXP', 1), (995802, 995801, 'NUMERO_NOTA', '000000000', 2),
       (995803, 995801, 'DATA_EMISSAO', 'ddmmyyyy', 3), (995804, 995801, 'NUMERO_PEDIDO', '0000000', 4),
       (995805, 995801, 'CODIGO_PRODUTO', '000000', 5), (995806, 995801, 'NUMERO_CAIXA', 'XXXXXXXXXX', 6),
       (995807, 995801, 'PESO_LIQUIDO', '99990,000', 7), (995808, 995801, 'DATA_HORA_LEITURA', 'HH24:MI:SS', 8);
UPDATE orbex_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 995801
 WHERE codigo_cliente = 995801;
UPDATE orbex_ven.parametros SET id_auto_texto_exped_fat_email = 7, imprime_recibo_pgto_entrega = 1
 WHERE codigo_empresa = 1;
