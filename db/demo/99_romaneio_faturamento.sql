-- Demo plant: the billing of shipping lists ("Faturamento de Romaneio" in the host's
-- menu, which asks for the shipping list and shows its invoices, "Notas Faturadas").
--   - company 9970, a packing company ("FRIG", series "97"): shipping list 997001 with
--     the invoices 997001 (no. 301, "Gerada", boleto), 997002 (no. 302, "Impressa",
--     released for a new print with "Liberar Notas": it becomes no. 1302, "Gerada") and
--     997003 (no. 303, "Cancelada"); the meat-dealer shipping list 997002 (its order
--     997011 is bought by customer 997001 through its own entity as representative, on a
--     commission paid at receipt) with the invoice 997011 (no. 311, "Gerada", a title
--     and a box distributed to its item: "Exclui" removes the title and frees the box)
--     and 997012 (no. 312, "Impressa");
--   - company 9971, an "AGRI" company (series "98"): shipping list 997003 with the
--     invoices 997021 (no. 41, "Impressa": prescriptions and delivery order offered),
--     997022 (no. 42, "Gerada") and 997023 (no. 43, "Denegada").
-- The operator may alter and cancel these invoices; the plant bills by hand, controls
-- its form numbers and may undo a billing.

INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, sif, ramo_atividade, endereco, numero,
   bairro, cidade, uf, cep, id_pais, fone, email)
VALUES (9970, 'Frigorífico Modelo Ltda - Unidade Expedição', 'Frigorífico Modelo Expedição', 'J', '11222333000505', '283456700',
        '1940', 'FRIG', 'Rodovia BR-163', 'km 14', 'Distrito Industrial', 'Campo Grande', 'MS', '79100-000', 1058,
        '(67) 3321-9970', 'expedicao@frigorificomodelo.com.br'),
       (9971, 'Agropecuária Modelo Ltda', 'Agro Modelo', 'J', '11222333000696', '283456711', NULL, 'AGRI', 'Av. Afonso Pena',
        '900', 'Centro', 'Campo Grande', 'MS', '79002-000', 1058, '(67) 3321-9971', 'vendas@agromodelo.com.br');
INSERT INTO orbex_ven.parametros
SELECT (jsonb_populate_record(NULL::orbex_ven.parametros, to_jsonb(p) || jsonb_build_object(
          'codigo_empresa', e.codigo, 'utiliza_nfe', 0, 'serie', e.serie, 'especie', 'NF', 'utiliza_selo_fiscal', 0,
          'sequencial_transportadora', 2))).*
  FROM orbex_ven.parametros p CROSS JOIN (VALUES (9970, '97'), (9971, '98')) e(codigo, serie)
 WHERE p.codigo_empresa = 1;

UPDATE orbex.config_orbex SET faturamento_manual = 1, controla_formulario = 1, forma_faturamento = 'P';
UPDATE orbex_rh.funcionario SET alterar_nota_saida = 1, cancelar_pedido = 1 WHERE username = 'OPERADOR';

-- The list's customers: a butcher's shop that buys as a meat dealer and a supermarket.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, nome_fantasia, endereco,
                                numero, bairro, cep, uf, fone) VALUES
  (997001, 997001, 'Casa de Carnes Pioneira Ltda', 1, 'J', '44.555.666/0001-01', 'Casa Pioneira', 'Rua 14 de Julho', '1200',
   'Centro', '79002-000', 'MS', '(67) 3382-1001'),
  (997002, 997002, 'Supermercado Bom Preço Ltda', 1, 'J', '44.555.777/0001-02', 'Bom Preço', 'Av. Mato Grosso', '3100',
   'Jardim dos Estados', '79020-000', 'MS', '(67) 3382-1002');
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cep, uf,
                               fone, id_pais)
SELECT e.id_entidade, e.id_entidade, e.nome, e.tipo_entidade, e.cpf_cnpj, e.endereco, e.numero, e.bairro, e.cep, e.uf, e.fone, 1058
  FROM orbex_ven.entidade e WHERE e.id_entidade IN (997001, 997002);

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, especie, serie) VALUES
  (997001, 'VENDA DE CARNE EXPEDIDA', 'V', 'NF', '97'), (997002, 'VENDA DE INSUMOS', 'V', 'NF', '98');
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
  (997001, 'Boleto Bancário', 'CO'), (997002, 'Duplicata Mercantil', 'CA');
INSERT INTO orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (997001, 'No recebimento', 'R');
INSERT INTO orbex_fin.representante (codigo_representante, nome, id_tipo_comissao, id_entidade)
SELECT 997001, c.razao_social, 997001, c.id_entidade FROM orbex_fin.cliente c WHERE c.codigo_cliente = 997001;

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, placa_veiculo, frete,
                                sequencial_transportadora, distribuir) VALUES
  (997001, 9970, current_date, 'LAC-997001', 'QAB-9701', 'E', 2, NULL),
  (997002, 9970, current_date, 'LAC-997002', 'QAB-9702', 'A', 2, 'C'),
  (997003, 9971, current_date, 'LAC-997003', 'QAB-9703', 'A', 2, NULL);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_romaneio,
                              ordem_carregamento, id_especie_cobranca, tipo_mercado) VALUES
  (997001, 997001, 9970, current_date, 997001, 997002, 26501, 26501, 997001, 1, 997001, 'I'),
  (997002, 997002, 9970, current_date, 997001, 997001, 26501, 26501, 997001, 2, 997002, NULL),
  (997011, 997011, 9970, current_date, 997001, 997001, 26502, 997001, 997002, 1, 997001, 'I'),
  (997021, 997021, 9971, current_date, 997002, 997002, 26501, 26501, 997003, 1, 997002, 'I');

INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, observacoes_corpo, origem, situacao)
VALUES
  (997001, 9970, 301, '97', 'NF', current_date, current_date, 997002, 997001, 997001, 997001, 2, 'C', 5250, 5250, 0, 0, 21,
   'CARNE BOVINA', 'MODELO', 250, 262, 'Entregar até as 10h', 'R', 'G'),
  (997002, 9970, 302, '97', 'NF', current_date, current_date, 997001, 997002, 997001, 997001, 2, 'C', 4400, 4400, 0, 0, 18,
   'CARNE BOVINA', 'MODELO', 200, 210, NULL, 'R', 'I'),
  (997003, 9970, 303, '97', 'NF', current_date, current_date, 997002, 997001, 997001, 997001, 2, 'C', 1100, 1100, 0, 0, 5,
   'CARNE BOVINA', 'MODELO', 50, 53, NULL, 'R', 'C'),
  (997011, 9970, 311, '97', 'NF', current_date, current_date, 997001, 997011, 997002, 997001, 2, 'C', 2150, 2150, 0, 0, 9,
   'CARNE BOVINA', 'MODELO', 100, 105, NULL, 'R', 'G'),
  (997012, 9970, 312, '97', 'NF', current_date, current_date, 997001, 997011, 997002, 997001, 2, 'C', 1075, 1075, 0, 0, 4,
   'CARNE BOVINA', 'MODELO', 50, 52, NULL, 'R', 'I'),
  (997021, 9971, 41, '98', 'NF', current_date, current_date, 997002, 997021, 997003, 997002, 2, 'F', 860, 860, 0, 0, 12,
   'SACOS', 'AGRO', 600, 612, NULL, 'R', 'I'),
  (997022, 9971, 42, '98', 'NF', current_date, current_date, 997002, 997021, 997003, 997002, 2, 'F', 430, 430, 0, 0, 6,
   'SACOS', 'AGRO', 300, 306, NULL, 'R', 'G'),
  (997023, 9971, 43, '98', 'NF', current_date, current_date, 997002, 997021, 997003, 997002, 2, 'F', 215, 215, 0, 0, 3,
   'SACOS', 'AGRO', 150, 153, NULL, 'R', 'R');
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, tipo_unidade_medida, peso, codigo_natureza_operacao)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 26501, n.quantidade_volumes, round(n.valor_total / n.peso_liquido, 4),
       'P', n.peso_liquido, 5101
  FROM orbex_mat.nota_saida n WHERE n.sequencial_nota_saida BETWEEN 997001 AND 997023;
INSERT INTO orbex_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido,
                                     sequencial_produto, quantidade, peso)
SELECT n.sequencial_nota_saida, n.sequencial_romaneio, n.sequencial_nota_saida, n.sequencial_pedido, 26501,
       n.quantidade_volumes, n.peso_liquido
  FROM orbex_mat.nota_saida n WHERE n.sequencial_nota_saida BETWEEN 997001 AND 997023;
-- The meat-dealer list: its order's item, the box distributed to invoice 997011 and
-- the invoice's title.
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, expedido)
VALUES (997011, 997011, 26501, 13, 150, 1);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa, sequencial_produto,
                                        quantidade, distribuido, id_item_saida_produto)
VALUES (997011, 997011, 25, '997011-001', 26501, 1, 1, 997011), (997012, 997011, 25, '997011-002', 26501, 1, 0, NULL);
INSERT INTO orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor, desconto)
VALUES (997011, 9970, '311-1', current_date + 30, 2150, 0);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
VALUES (997011, 997011, 997011, 997011);
