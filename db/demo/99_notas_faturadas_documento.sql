-- Demo plant: the simplified document of a shipping list whose invoices are of a
-- category without fiscal validity. Company 9973 "Agro Serrana Ltda" (line of business
-- "AGRI", NF-e in production) ships list 997301 to Supermercado Central: invoices
-- 997311 (number 301: beef and soybean oil sold by the litre, one title of 30 days) and
-- 997312 (number 302: offal), both of the category 997301 "REMESSA SEM VALOR FISCAL",
-- still generated. Printing them from the list ("&Nota Fiscal", with the host started
-- for company 9973) previews "DOCUMENTO SEM VALOR FISCAL" and leaves them printed.

INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf,
   cep, id_pais, fone, fax, email, ramo_atividade, home_page)
VALUES (9973, 'Agro Serrana Ltda', 'Agro Serrana', 'J', '44555666000173', '284567890', 'Av. Presidente Vargas', '1500',
        'Centro', 'Jataí', 'GO', '75800-000', 1058, '(64) 3631-9973', '(64) 3631-9974', 'contato@agroserrana.example',
        'AGRI', 'www.agroserrana.example');
INSERT INTO orbex_nfe.parametros
SELECT (jsonb_populate_record(NULL::orbex_nfe.parametros, to_jsonb(p) || '{"codigo_empresa": 9973}')).*
  FROM orbex_nfe.parametros p WHERE p.codigo_empresa = 1;
INSERT INTO orbex_ven.parametros
SELECT (jsonb_populate_record(NULL::orbex_ven.parametros,
          to_jsonb(p) || '{"codigo_empresa": 9973, "utiliza_nfe": 1, "identificacao_ambiente_nfe": 1, "tipo_emissor": 0}')).*
  FROM orbex_ven.parametros p WHERE p.codigo_empresa = 1;

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_doc_sem_validade_fiscal, serie, especie, operacao)
VALUES (997301, 'REMESSA SEM VALOR FISCAL', 1, 'U', 'DSV', 'V');

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo, uf_placa)
VALUES (997301, 9973, current_date, 'QWE-7A31', 'GO');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio)
VALUES (997301, 997301, 9973, current_date, 997301, 26502, 26501, 26501, 997301),
       (997302, 997302, 9973, current_date, 997301, 26502, 26502, 26501, 997301);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total,
   quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, origem, situacao)
VALUES (997311, 9973, 301, 'U', 'DSV', current_date, current_date, 26502, 997301, 997301, 997301, 2, 'C', 1317.75, 1317.75, 14,
        'CAIXAS', 'SERRANA', 75.4, 68.5, 'R', 'G'),
       (997312, 9973, 302, 'U', 'DSV', current_date, current_date, 26502, 997302, 997301, 997301, 2, 'F', 180, 180, 2,
        'CAIXAS', 'SERRANA', 13, 12, 'R', 'G');
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, codigo_unidade_medida)
VALUES (997321, 997311, 26501, 12, 58.5, 21.5, 'KG'),
       (997322, 997311, 26502, 4, 10, 15, 'lt'),
       (997323, 997312, 26502, 12, 12, 15, 'KG');
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao, data_vencimento, valor, desconto, codigo_cliente,
   codigo_representante)
VALUES (997331, 9973, 'PV997301-1', current_date, current_date + 30, 1317.75, 0, 26502, 26501);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido,
                                                      sequencial_nota_saida)
VALUES (997331, 997331, 997301, 997311);
