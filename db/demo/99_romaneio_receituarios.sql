-- Demo plant: the agronomic prescriptions and the delivery order of an "AGRI" company's
-- shipping list ("Faturamento de Romaneio" in the host's menu, shipping list 997351).
--   - company 9971, "Agropecuária Modelo Ltda" ("AGRI", series "98"), the farm customer
--     997351 "Fazenda Santa Clara" with its property "Sítio Primavera";
--   - shipping list 997351 with the invoices 997351 (no. 51, "Impressa": four boxes of the
--     fungicide, whose single unit is ordered for soy, and two of the herbicide, ordered
--     without culture), 997352 (no. 52, "Impressa": one box of the fungicide) and 997353
--     (no. 53, "Gerada", the highest: its billing may be undone);
--   - the agronomist 997351 "Carlos Mendes" with an open ART; 997352 "Beatriz Lima" whose
--     only ART is closed (not offered).
-- "Receituário" on the selected invoices asks the agronomist once, emits one prescription
-- per fungicide line and names the herbicide as without culture; the dialog prints the
-- chosen prescriptions on the pre-printed form. "Ordem Entrega" previews the delivery
-- order of the list's valid invoices. "Cancela" on no. 51 cancels it through the package.

-- The company is the shipping-list demo's "AGRI" one; on its own this file brings it.
INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, ramo_atividade, endereco, numero,
   bairro, cidade, uf, cep, id_pais, fone, email)
VALUES (9971, 'Agropecuária Modelo Ltda', 'Agro Modelo', 'J', '11222333000696', '283456711', 'AGRI', 'Av. Afonso Pena',
        '900', 'Centro', 'Campo Grande', 'MS', '79002-000', 1058, '(67) 3321-9971', 'vendas@agromodelo.com.br')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO orbex_ven.parametros
SELECT (jsonb_populate_record(NULL::orbex_ven.parametros, to_jsonb(p) || jsonb_build_object(
          'codigo_empresa', 9971, 'utiliza_nfe', 0, 'serie', '98', 'especie', 'NF', 'utiliza_selo_fiscal', 0,
          'sequencial_transportadora', 2))).*
  FROM orbex_ven.parametros p
 WHERE p.codigo_empresa = 1
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE orbex.config_orbex SET forma_faturamento = 'P';
UPDATE orbex_rh.funcionario SET alterar_nota_saida = 1, cancelar_pedido = 1 WHERE username = 'OPERADOR';

INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade,
                               cep, uf, fone, id_pais)
VALUES (997351, 'Fazenda Santa Clara', 'J', '22333444000181', '283999001', 'Rodovia MS-080', 'km 22', 'Zona Rural', 'Rochedo',
        '79450-000', 'MS', '(67) 99876-5432', 1058);
INSERT INTO orbex_agr.propriedade_rural (id_propriedade_rural, codigo_cliente, descricao, endereco, cep, cidade, uf, complemento)
VALUES (997351, 997351, 'Sítio Primavera', 'Estrada do Taboco, km 12', '79450-500', 'Rochedo', 'MS',
        'Após a ponte do Taboco, primeira entrada à direita');
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, especie, serie)
VALUES (997351, 'VENDA DE DEFENSIVOS', 'V', 'NF', '98');

INSERT INTO orbex_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('HA', 'Hectare'), ('LT', 'Litro')
ON CONFLICT (codigo_unidade_medida) DO NOTHING;
INSERT INTO orbex_ven.embalagem (codigo_embalagem, descricao) VALUES (997351, 'Caixa');
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, codigo_unidade_medida,
                               quantidade_caixa, codigo_material, codigo_embalagem, metodo_conversao)
VALUES (997351, 997351, 'Fungicida Orbital Cx 5L', 'FUNGICIDA ORBITAL CX 5L', 'LT', 5, 997351, 997351, NULL),
       (997352, 997352, 'Fungicida Orbital 1L', 'FUNGICIDA ORBITAL 1L', 'LT', 1, 997351, NULL, NULL),
       (997353, 997353, 'Herbicida Campo Cx 4L', 'HERBICIDA CAMPO CX 4L', 'LT', 4, 997352, 997351, 'E'),
       (997354, 997354, 'Herbicida Campo 1L', 'HERBICIDA CAMPO 1L', 'LT', 1, 997352, NULL, NULL);

INSERT INTO orbex_agr.cultura (id_cultura, descricao) VALUES (997351, 'Soja');
INSERT INTO orbex_agr.praga (id_praga, nome_comum, nome_cientifico) VALUES (997351, 'Ferrugem asiática', 'Phakopsora pachyrhizi');
INSERT INTO orbex_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (997351, 'Pulverização terrestre');
INSERT INTO orbex_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, id_forma_aplicacao, unidade_medida_area,
                                   dosagem, unidade_dosagem, numero_aplicacao, formulacao, concentracao, epoca_aplicacao,
                                   intervalo_seguranca, manejo, recomendacao)
VALUES (997351, 997352, 997351, 997351, 997351, 'HA', 0.5, 'L', 2, 'SC', '200 g/L', 'Início do florescimento (R1)', '30 dias',
        E'Monitorar a lavoura semanalmente a partir do estádio V4.\r\nIniciar as aplicações no aparecimento dos primeiros sintomas.'
        || E'\r\nAlternar fungicidas de modos de ação diferentes.\r\nRespeitar o vazio sanitário da região.',
        E'Utilizar equipamento de proteção individual completo.\r\nNão aplicar com ventos acima de 10 km/h.\r\n'
        || E'Lavar o equipamento após o uso e devolver as embalagens vazias ao posto de recebimento indicado na nota fiscal.');
INSERT INTO orbex_agr.agronomo (id_agronomo, nome, endereco, bairro, cidade, uf, cpf, crea, visto)
VALUES (997351, 'Carlos Mendes', 'Rua das Flores, 100', 'Centro', 'Campo Grande', 'MS', '123.456.789-00', 'MS-12345', 'V-987'),
       (997352, 'Beatriz Lima', 'Rua Bahia, 45', 'Vila Rica', 'Dourados', 'MS', '987.654.321-00', 'MS-54321', NULL);
INSERT INTO orbex_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, data_abertura, encerrado)
VALUES (997351, 997351, 20260001, current_date - 30, 0), (997352, 997352, 20250009, current_date - 400, 1);

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, placa_veiculo, frete,
                                sequencial_transportadora, nome_motorista)
VALUES (997351, 9971, current_date, 'LAC-997351', 'QAB-9735', 'A', 2, 'João Batista');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_romaneio, situacao)
VALUES (997351, 997351, 9971, current_date, 997351, 997351, 997351, 'F');
INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, id_cultura)
VALUES (997351, 997351, 997352, 25, 997351), (997352, 997351, 997354, 8, NULL);
INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, quantidade)
VALUES (997351, 997351, '997351-001', 1), (997352, 997351, '997351-002', 1), (997353, 997351, '997351-003', 1),
       (997354, 997351, '997351-004', 1), (997355, 997351, '997351-005', 1);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total,
   quantidade_volumes, especie_volumes, id_propriedade_rural, origem, situacao)
VALUES
  (997351, 9971, 51, '98', 'NF', current_date, current_date, 997351, 997351, 997351, 997351, 2, 'F', 2960, 2960, 6, 'CAIXAS',
   997351, 'R', 'I'),
  (997352, 9971, 52, '98', 'NF', current_date, current_date, 997351, 997351, 997351, 997351, 2, 'F', 640, 640, 1, 'CAIXAS',
   997351, 'R', 'I'),
  (997353, 9971, 53, '98', 'NF', current_date, current_date, 997351, 997351, 997351, 997351, 2, 'F', 640, 640, 1, 'CAIXAS',
   997351, 'R', 'G');
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, tipo_unidade_medida)
VALUES (997351, 997351, 997351, 4, 640, 'U'), (997352, 997351, 997353, 2, 200, 'U'), (997353, 997352, 997351, 1, 640, 'U'),
       (997354, 997353, 997351, 1, 640, 'U');
