-- Demo plant: the export and fixed-asset pages of a manual invoice's item (company 1).
--
-- Export: invoice 996401 (number 6401, open) of the category 996401 "Venda para
-- Exportação" (export, indirect and from a formed lot) sells 400 hides of the product
-- 996401 "Couro bovino salgado" (material 996401); its item 996401 names the purchase
-- 996401 (incoming invoice 6401 of the tannery 996401, 500 bought with CFOP 1501, 250
-- exported by this item) and the shipment 996402 (manual invoice 6402 sent to form the
-- lot, CFOP 5501, its NF-e authorised, 300 shipped, 150 exported by this item): the
-- references add up to the item's 400. A second purchase 996403 (incoming invoice 6403,
-- 120 with CFOP 2501) is still free to be referenced.
--
-- Fixed assets: invoice 996403 (number 6404, open) of the category 996402
-- "Transferência de Bens do Ativo" (asset control, operation "T") transfers two
-- forklifts (assets 996401 and 996402, linked to its item 996403 of quantity 2) to the
-- place 996401 "Doca de expedição" of the cost object 996401 "Expedição", write-off type
-- 996401 "Transferência entre unidades"; the scale 996403 is free, the boiler 996404 was
-- written off.
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd, sub_operacao,
       venda_exportacao_indireta, venda_exportacao_lote, controle_patrimonial, operacao_controle_patrimonial)
VALUES (996401, 'Venda para Exportação', 1, 1, 'V', 0, 0, 0, 1, 'EXP', 1, 1, 0, NULL),
       (996402, 'Transferência de Bens do Ativo', 1, 1, 'V', 0, 0, 0, 1, NULL, 0, 0, 1, 'T');

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza, remessa_formacao_lote)
VALUES (5501, 'REMESSA P/ FORMACAO DE LOTE', 'Remessa para formação de lote de exportação', 'S', 'DE', 1)
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET remessa_formacao_lote = 1;
INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5101, 'VENDA DE PRODUCAO', 'Venda de produção do estabelecimento', 'S', 'DE'),
       (5552, 'TRANSFERENCIA DE BEM DO ATIVO', 'Transferência de bem do ativo imobilizado', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
-- The export invoice leaves through the port of Paranaguá.
INSERT INTO orbex_ven.porto (sequencial_porto, descricao, uf) VALUES (996401, 'Porto de Paranaguá', 'PR');

INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, codigo_unidade_medida,
       codigo_material)
VALUES (996401, 996401, 'Couro bovino salgado', 'COURO BOVINO SALGADO', 'UN', 996401),
       (996402, 996402, 'Empilhadeira elétrica', 'EMPILHADEIRA ELETRICA', 'UN', 996402);

INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, uf, ativo)
VALUES (996401, 'Curtume Exportador Ltda', 'Curtume Exportador', 'MS', 1);

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       emitente, modelo_documento, usuario_criacao, data_criacao, data_emissao, nome_dest)
VALUES (996401, 1, 6401, '1', 'NFe', 'A', 1, 1, '55', 'OPERADOR', localtimestamp(0) - interval '20 days',
        localtimestamp(0) - interval '20 days', NULL),
       (996403, 1, 6403, '1', 'NFe', 'A', 1, 1, '55', 'OPERADOR', localtimestamp(0) - interval '15 days',
        localtimestamp(0) - interval '15 days', NULL),
       (996402, 1, 6402, '1', 'NFe', 'A', 1, 0, '55', 'OPERADOR', localtimestamp(0) - interval '10 days',
        localtimestamp(0) - interval '10 days', 'Casa de Carnes Pioneira');
INSERT INTO orbex_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade, quantidade,
       codigo_material, cfop)
VALUES (996402, 996402, 1, '996401', 'COURO BOVINO SALGADO', 'UN', 300, 996401, '5501');

INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie,
       data_entrada, data_emissao, id_nota_fiscal)
VALUES (996401, 1, 996401, 6401, '1', 'NFe', current_date - 20, current_date - 21, 996401),
       (996403, 1, 996401, 6403, '1', 'NFe', current_date - 15, current_date - 16, 996403);
INSERT INTO orbex_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, codigo_material,
       codigo_natureza_operacao, codigo_unidade_medida)
VALUES (996401, 996401, 500, 996401, 1501, 'UN'),
       (996403, 996403, 120, 996401, 2501, 'UN');

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, id_nota_fiscal, observacoes_corpo, sequencial_porto, uf)
VALUES (996402, 1, 6402, 'NFe', '1', 'M', 'I', current_date - 10, current_date - 10, 27401, 996101, 1, 9000.00, 9000.00,
        'C', 1, 0, 996402, 'Remessa para formação de lote de exportação', NULL, 'MS'),
       (996401, 1, 6401, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996401, 1, 16000.00, 16000.00,
        'C', 1, 0, NULL, 'Exportação de couros salgados', 996401, 'MS'),
       (996403, 1, 6404, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996402, 1, 84000.00, 84000.00,
        'C', 1, 0, NULL, 'Transferência de empilhadeiras para a expedição', NULL, 'MS');

INSERT INTO orbex_fis.tipo_baixa_bem (id_tipo_baixa_bem, descricao, classificacao)
VALUES (996401, 'Transferência entre unidades', 'T'), (996402, 'Venda de bem do ativo', 'B');
INSERT INTO orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (996401, 'Expedição', 1);
INSERT INTO orbex_fis.local (id_local, descricao, codigo_objeto_custo)
VALUES (996401, 'Doca de expedição', 996401), (996402, 'Almoxarifado central', NULL);
INSERT INTO orbex_fis.bem (id_bem, codigo_bem, descricao, data_baixa)
VALUES (996401, 'EMP-001', 'Empilhadeira elétrica 2,5 t', NULL),
       (996402, 'EMP-002', 'Empilhadeira elétrica 2,5 t (reserva)', NULL),
       (996403, 'BAL-001', 'Balança de plataforma 1.500 kg', NULL),
       (996404, 'CAL-001', 'Caldeira a lenha', current_date - 400);

INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
       sequencial_produto, codigo_material, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,
       codigo_natureza_operacao, numero_drawnback, id_tipo_baixa_bem, observacao_baixa_bem, codigo_objeto_custo_bem,
       id_local_bem, responsavel_bem, observacao_local_bem, codigo_situacao_tributaria, modalidade_icms,
       situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (996402, 996402, 'P', 996401, 996401, 996401, 'COURO BOVINO SALGADO', 'UN', 300, 0, 30.00, 9000.00, 5501,
        NULL, NULL, NULL, NULL, NULL, NULL, NULL, '041', 3, '53', '06', '06'),
       (996401, 996401, 'P', 996401, 996401, 996401, 'COURO BOVINO SALGADO', 'UN', 400, 0, 40.00, 16000.00, 5101,
        '20269900001', NULL, NULL, NULL, NULL, NULL, NULL, '041', 3, '53', '06', '06'),
       (996403, 996403, 'P', 996402, 996402, 996402, 'EMPILHADEIRA ELETRICA', 'UN', 2, 0, 42000.00, 84000.00, 5552,
        NULL, 996401, 'Transferidas da manutenção', 996401, 996401, 'Carlos Souza', 'Uso na doca 3', '041', 3, '53', '06', '06');

INSERT INTO orbex_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, codigo_material,
       sequencial_nota_entrada, sequencial_nota_saida, quantidade_exportada, numero_re)
VALUES (996401, 996401, 996401, 996401, NULL, 250, '2612345678-001'),
       (996402, 996401, 996401, NULL, 996402, 150, '2612345678-002');
INSERT INTO orbex_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem)
VALUES (996401, 996403, 996401), (996402, 996403, 996402);
