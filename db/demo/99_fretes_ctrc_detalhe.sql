-- Road freight bills of company 1 for the bill editor and the freight generation from a
-- shipping list (ids 997801-997849).
--   - bill 997801 (no. 7801, pending): sender the plant's own entity 997801, recipient
--     101, collected in Campo Grande and delivered in Aquidauana, price 997451 (80.00 a
--     ton) over 3,250 kg, vehicle 997451, CFOP 5353; bill 997802 (no. 7802) released for
--     CT-e issue, which the editor shows read-only;
--   - shipping list 997801 (paid by the sender, truck VOLVO HRT 4B51) of the plant's own
--     transport company 9978, with the invoices 997811 (no. 7811, 1,200 kg) and 997812
--     (no. 7812, 800 kg) without bills: "Faturamento de Romaneio" with 997801 shows
--     "Gerar CTRC", which opens the freight generation for the invoices selected.
-- The database user OPERADOR searches the entities of every relationship type.

INSERT INTO orbex_ven.setup_entidade (id_setup_entidade, usuario, descricao) VALUES (997801, 'OPERADOR', 'TODAS AS ENTIDADES');
INSERT INTO orbex_ven.item_setup_entidade (id_item_setup_entidade, id_setup_entidade, id_tipo_entidade)
SELECT nextval('orbex_ven.sq_item_setup_entidade'), 997801, t.id_tipo_entidade FROM orbex_ven.tipo_entidade t;

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'Prestação de serviço de transporte', 'S', 'DE'),
       (6353, 'PRESTACAO DE SERVICO DE TRANSPORTE FORA DO ESTADO', 'Prestação de serviço de transporte fora do estado', 'S', 'FE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO orbex_ven.natureza_operacao_frete (id_natureza_operacao_frete, uf_remetente, uf_destinatario, codigo_natureza_operacao)
VALUES (997801, 'MS', 'MS', 5353), (997802, 'MS', 'SP', 6353), (997803, 'MS', 'GO', 6353);

-- The plant's own entity: the sender of its freight.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, nome_fantasia,
                                endereco, numero, bairro, cep, uf)
VALUES (997801, 997801, 'Frigorífico Modelo Ltda', 1, 'J', '11.222.333/0001-81', '283197450', 'Frigorífico Modelo',
        'Rodovia BR-163', 'km 10', 'Distrito Industrial', '79000-000', 'MS');
INSERT INTO orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade, data_cadastro, ativo)
SELECT 997801, 997801, min(id_tipo_entidade), current_date, 1 FROM orbex_ven.tipo_entidade;

INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_preco_frete, id_entidade_remetente,
    id_entidade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega,
    codigo_veiculo, marca_veiculo, placa, placa_carreta, uf_placa, id_natureza_carga, qtde_volumes, especie, peso_fatura,
    total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_pedagio, base_calculo, aliquota, valor_icms, valor_total,
    situacao_tributacao_icms, codigo_natureza_operacao, nota_propria, observacao, numero_rntrc, responsavel_seguro)
SELECT f.id, 1, f.numero, 'U', current_date, current_date, 'P', f.liberado, 'D', 'N', 0, 'P', 'I', 0, 1, 997451, 997801,
       e.id_entidade, trim(e.endereco || ' ' || coalesce(e.numero, '')), ci.descricao, e.uf, 5002704, 5001102,
       997451, 'VOLVO', 'HRT 4B51', 'HRT 4C52', 'MS', 997451, 180, 'CAIXAS', 3250.000, 6380.50, 1, 3250.000,
       260.00, 35.40, 295.40, 12, 35.448, 295.40, '000', 5353, 1, f.observacao, '04512345', 4
  FROM (VALUES (997801, 7801, 0, 'MANTER RESFRIADO DE 0C A 5C'), (997802, 7802, 1, NULL)) f(id, numero, liberado, observacao)
  JOIN orbex_ven.entidade e ON e.id_entidade = 101
  LEFT JOIN orbex_fin.cep c ON c.cep = e.cep
  LEFT JOIN orbex_fin.cidade ci ON ci.id_cidade = c.codigo_cidade;

-- The shipping list hauled by the plant's own transport company.
INSERT INTO orbex_fis.empresa (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, ramo_atividade,
                               endereco, numero, bairro, cidade, uf, cep, id_pais)
VALUES (9978, 'Transportadora Modelo Ltda', 'Transmodelo', 'J', '11222333000777', '283456799', 'TRAN', 'Rodovia BR-163',
        'km 12', 'Distrito Industrial', 'Campo Grande', 'MS', '79000-000', 1058);
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, razao_social, cgc, uf, aceita_obs_subcontrato)
VALUES (997801, 'TRANSPORTADORA MODELO LTDA', '11.222.333/0007-77', 'MS', 1);
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, placa_veiculo, uf_placa,
                                marca_veiculo, frete, sequencial_transportadora)
VALUES (997801, 1, current_date, 'LAC-997801', 'HRT 4B51', 'MS', 'VOLVO', 'E', 997801);
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_romaneio, sequencial_transportadora, valor_frete)
VALUES (997811, 997811, 1, current_date, 26501, 997002, 997801, 997801, 96.00),
       (997812, 997812, 1, current_date, 26501, 997002, 997801, 997801, 64.00);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete, aliquota_frete,
   quantidade_volumes, especie_volumes, marca, peso_liquido, peso_bruto, origem, situacao)
VALUES (997811, 1, 7811, '1', 'NF', current_date, current_date, 997002, 997811, 997801, 26501, 997801, 'C', 24000, 24000, 0, 0, 60,
        'CAIXAS', 'MODELO', 1200, 1260, 'R', 'G'),
       (997812, 1, 7812, '1', 'NF', current_date, current_date, 997002, 997812, 997801, 26501, 997801, 'C', 16000, 16000, 0, 0, 40,
        'CAIXAS', 'MODELO', 800, 840, 'R', 'G');
INSERT INTO orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
                                          valor_unitario, tipo_unidade_medida, peso, codigo_natureza_operacao)
SELECT n.sequencial_nota_saida, n.sequencial_nota_saida, 26501, n.quantidade_volumes, round(n.valor_total / n.peso_liquido, 4),
       'P', n.peso_liquido, 5101
  FROM orbex_mat.nota_saida n WHERE n.sequencial_nota_saida IN (997811, 997812);
INSERT INTO orbex_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido,
                                     sequencial_produto, quantidade, peso)
SELECT n.sequencial_nota_saida, n.sequencial_romaneio, n.sequencial_nota_saida, n.sequencial_pedido, 26501,
       n.quantidade_volumes, n.peso_liquido
  FROM orbex_mat.nota_saida n WHERE n.sequencial_nota_saida IN (997811, 997812);
