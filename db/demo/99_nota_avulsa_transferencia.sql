-- Demo plant: manual invoices of stock transfers to the Rio Verde branch (company 2),
-- whose stock is kept in a database of its own: the demo's far database (built by
-- scripts/build-db.sh beside the demo plant, "<demo>_filial", rows of db/demo_filial)
-- reached through the database link FILIAL, which company 2's DBLINK names. The branch
-- is registered here as customer and supplier 996701 (its entity 996701), and its cold
-- store is warehouse 996701.
--  - invoice 996701 (number 6701) moved 12.400,00 of beef quarters from the general
--    warehouse 10 to the branch (transfer 996701); the branch's database already holds
--    its incoming invoice 6701, so the list's cancellation refuses it;
--  - invoice 996702 (number 6702) moved offal (transfer 996702) that the branch has not
--    entered yet: the cancellation reads the branch's database, finds nothing and
--    cancels it.
-- Invoice 996703 (number 6703) shows on its titles tab the last receipt of each title
-- ("Data Liquidação"): title 6703-1 partly received twelve days ago, 6703-2 received
-- in full eight days ago, 6703-3 still open, charged by the representative 26501. The
-- receipts are older than the five days that the write-off screen's demo shows.
UPDATE orbex_fis.empresa SET dblink = 'FILIAL' WHERE codigo_empresa = 2;

INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, nome_fantasia)
SELECT 996701, 996701, e.razao_social, 1, 'J', e.cgc, e.nome_fantasia FROM orbex_fis.empresa e WHERE e.codigo_empresa = 2;
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, cidade)
SELECT 996701, 996701, e.razao_social, e.cgc, e.uf, e.cidade FROM orbex_fis.empresa e WHERE e.codigo_empresa = 2;
INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, uf, ativo)
SELECT 996701, 996701, e.razao_social, e.nome_fantasia, e.cgc, e.uf, 1 FROM orbex_fis.empresa e WHERE e.codigo_empresa = 2;

INSERT INTO orbex_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES
  (996701, 'CÂMARA DE ESTOQUE - FILIAL RIO VERDE', 2);

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd, controle_patrimonial)
VALUES (996701, 'Transferência entre Filiais', 1, 1, 'T', 0, 0, 0, 1, 0);

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, uf, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, observacoes_corpo)
VALUES
  (996701, 1, 6701, 'NFe', '1', 'M', NULL, current_date - 3, current_date - 3, 996701, 'GO', 996701, 1, 12400.00, 12400.00,
   'C', 1, 0, 'Transferência de quartos bovinos para a filial'),
  (996702, 1, 6702, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 996701, 'GO', 996701, 1, 4860.00, 4860.00,
   'C', 1, 0, 'Transferência de miúdos para a filial'),
  (996703, 1, 6703, 'NFe', '1', 'M', NULL, current_date - 25, current_date - 25, 27401, NULL, 996101, 1, 1500.00, 1500.00,
   'C', 1, 0, 'Venda a prazo com recebimentos');
UPDATE orbex_mat.nota_saida n SET uf = c.uf
  FROM orbex_fin.cliente c
 WHERE c.codigo_cliente = n.codigo_cliente AND n.sequencial_nota_saida = 996703;
INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
       valor_unitario, valor_total)
VALUES (996701, 996701, 'Quarto traseiro bovino resfriado', 800, 15.50, 12400.00),
       (996702, 996702, 'Miúdos bovinos congelados', 540, 9.00, 4860.00),
       (996703, 996703, 'Sebo industrial', 30, 50.00, 1500.00);
INSERT INTO orbex_mat.transferencia (id_transferencia, sequencial_nota_saida, codigo_almoxarifado_origem,
       codigo_almoxarifado_destino, data_transferencia, usuario_transferencia)
VALUES (996701, 996701, 10, 996701, current_date - 3, 'OPERADOR'),
       (996702, 996702, 10, 996701, current_date - 1, 'OPERADOR');

INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, data_vencimento_original, valor, origem, manual, sequencial_nota_saida,
       codigo_indice, codigo_representante, sequencial_especie_titulo)
SELECT 996700 + p.n, 1, 1, 27401, '6703-' || p.n, current_date - 25, current_date - 25 + p.dias, current_date - 25 + p.dias,
       500.00, 'F', 0, 996703, 1, 26501,
       (SELECT sequencial_especie_titulo FROM orbex_fin.especie_titulo WHERE codigo_especie = 'DUP')
  FROM (VALUES (1, 10), (2, 20), (3, 30)) p (n, dias);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
       sequencial_nota_saida)
VALUES (996701, 996701, 996703), (996702, 996702, 996703), (996703, 996703, 996703);
-- The receipts; the database settles 6703-2 from its own.
INSERT INTO orbex_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, data, usuario)
VALUES (996701, 996701, '10', 200.00, 200.00, current_date - 12, 'OPERADOR'),
       (996702, 996702, '10', 500.00, 500.00, current_date - 8, 'OPERADOR');
