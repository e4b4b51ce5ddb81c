-- Demo plant: referenced documents of a manual invoice (host menu "Notas Fiscais de Saída
-- Manuais", "Altera" on invoice 6651, tab "Documentos Referenciados"). Category 996651
-- asks for referenced NF-e. The customer, Casa de Carnes Pantanal (client and entity
-- 996651), received from company 1 the outgoing NF-e 6652 (category 996101, five days
-- ago), 6653 (category 996104, ten days ago) and 6655 (seven days ago, already
-- referenced by the invoice), and sent back the incoming NF-e 6654 (three days ago).
-- The invoice references NF-e 6655 and a third party's document by its access key
-- (model 55, series 001, number 12345); its own NF-e 6651 is never offered.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
       numero, bairro, cep, uf, data_cadastro)
VALUES (996651, 996651, 'Casa de Carnes Pantanal Ltda', 1, 'J', '12.345.678/0001-95', '28.123.456-7', 'Avenida Afonso Pena',
        '1500', 'Centro', '79002-000', 'MS', current_date - 400);
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, cgc, inscricao_estadual, razao_social, tipo_pessoa, endereco, numero,
       bairro, cidade, cep, uf, id_pais)
VALUES (996651, 996651, '12.345.678/0001-95', '281234567', 'Casa de Carnes Pantanal Ltda', 'J', 'Avenida Afonso Pena', '1500',
        'Centro', 'Campo Grande', '79002-000', 'MS', 1058);

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd, informar_ref_nfe)
VALUES (996651, 'Venda com Documentos Referenciados', 1, 1, 'V', 0, 0, 0, 1, 1);

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       emitente, modelo_documento, tipo_documento, id_entidade_dest, categoria, sequencial_nota, chave_acesso, data_emissao,
       valor_total, usuario_criacao, data_criacao)
VALUES
  (996651, 1, 6651, '1', 'NFe', NULL, 1, 0, '55', 1, 996651, 996651, 996651, NULL,
   localtimestamp(0), 640.00, 'OPERADOR', localtimestamp(0)),
  (996652, 1, 6652, '1', 'NFe', 'A', 1, 0, '55', 1, 996651, 996101, NULL, '50261212345678000190550010000066521000066527',
   localtimestamp(0) - interval '5 days', 1250.00, 'OPERADOR', localtimestamp(0) - interval '5 days'),
  (996653, 1, 6653, '1', 'NFe', 'A', 1, 0, '55', 1, 996651, 996104, NULL, '50261212345678000190550010000066531000066532',
   localtimestamp(0) - interval '10 days', 318.40, 'OPERADOR', localtimestamp(0) - interval '10 days'),
  (996654, 1, 6654, '1', 'NFe', 'A', 1, 1, '55', 0, 996651, 1, NULL, '50261298765432000110550010000066541000066549',
   localtimestamp(0) - interval '3 days', 96.00, 'OPERADOR', localtimestamp(0) - interval '3 days'),
  (996655, 1, 6655, '1', 'NFe', 'A', 1, 0, '55', 1, 996651, 996101, NULL, '50261212345678000190550010000066551000066555',
   localtimestamp(0) - interval '7 days', 480.00, 'OPERADOR', localtimestamp(0) - interval '7 days');

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, id_nota_fiscal, observacoes_corpo)
VALUES (996651, 1, 6651, 'NFe', '1', 'M', NULL, current_date, current_date, 996651, 996651, 1, 640.00, 640.00,
        'C', 1, 0, 996651, 'Devolução de caixas, com as notas que a originaram');
INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade,
       valor_unitario, valor_total)
VALUES (996651, 996651, 'Caixas plásticas retornáveis', 80, 8.00, 640.00);

INSERT INTO orbex_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal_referenciada,
       chave_acesso)
VALUES (996651, 996651, 996655, NULL),
       (996652, 996651, NULL, '35261212345678000195550010000123451000123458');
