-- Demo plant: the NF-e of outgoing invoices of company 2 (homologation, text-file
-- emitter). The outgoing return invoice 26501 (series 2, number 1201) gives back two
-- head of cattle to the farmer Cláudio Roberto Lemes at his farm, billed by two
-- receivable titles; the shipping list 26501 (seal LAC-26501, driver Carlos Souza)
-- carries the invoices 26511 to 26513 (numbers 1211 to 1213) of the order 26501 of
-- Supermercado Central, delivered at its northern depot, one of them below the
-- state's guideline price. Their numbers stay below the company's NF-e numbers, so
-- its next number does not move.

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5201, 'DEVOLUCAO DE COMPRA', 'Devolução de compra p/ industrialização', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (26501, 26501, '30/60 dias', 1), (26502, 26502, 'À vista', 0);
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (26501, 'VENDA DE CARNE');

INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
                               bairro, cep, uf, fone, id_pais)
SELECT 26501, e.id_entidade, e.nome, e.tipo_entidade, e.cpf_cnpj, NULL, e.endereco, e.numero, e.bairro, e.cep, e.uf, e.fone, 1058
  FROM orbex_ven.entidade e WHERE e.id_entidade = 213;
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep,
                               uf, fone, id_pais)
VALUES (26502, 'Supermercado Central Ltda', 'J', '66.777.888/0001-99', '20.333.444-5', 'Rua Goiás', '10', 'Setor Sul',
        '75900-000', 'GO', '(64) 3611-0000', 1058);

INSERT INTO orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (26501, 'Na venda', 'V');
INSERT INTO orbex_fin.representante (codigo_representante, nome, id_tipo_comissao) VALUES (26501, 'Ana Lima', 26501);
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat) VALUES (26501, 'Duplicata', 'O');

-- The return invoice.
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente,
   sequencial_categoria_pedido, sequencial_condicao_pagamento, sequencial_transportadora, tipo_frete, total_produtos,
   valor_total, frete, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto,
   placa_veiculo, uf_placa, id_propriedade_rural, observacoes, observacoes_corpo, origem, tipo, situacao)
VALUES (26501, 2, 1201, '2', 'NFE', current_date, current_date, 26501, 90, 26501, 2, 'C', 8400, 8400, 0, 0, 0,
        2, 'CABECAS', 1020, 1040, 'ABC-1234', 'GO', 313, 'Devolução de animais fora do padrão',
        'Animais devolvidos ao produtor', 'M', 'D', 'G');
INSERT INTO orbex_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, descricao, quantidade, peso, codigo_unidade_medida, valor_unitario,
   valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
   situacao_tributaria_pis, situacao_tributaria_cofins, tipo)
VALUES (26501, 26501, 'BOI GORDO DEVOLVIDO', 2, 1020, 'CB', 4200, 8400, 5201, '041', 0, 0, 0, '07', '07', 'P');
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, origem)
VALUES (26501, 26501, 1, 1, 2, 5201, 8400, 0, 0, 'A');
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, data_vencimento_original, valor, desconto,
   id_especie_cobranca, codigo_representante)
VALUES (26501, 2, 'DV1201-1', current_date + 30, NULL, 4200, 0, NULL, 26501),
       (26502, 2, 'DV1201-2', current_date + 65, current_date + 60, 4200, 0, 26501, 26501);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (26501, 26501, 26501), (26502, 26502, 26501);

-- The shipping list.
INSERT INTO orbex_rh.funcionario (codigo_funcionario, nome, codigo_empresa) VALUES (26501, 'Carlos Souza', 2);
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo)
VALUES (26501, 2, current_date, 'LAC-26501', 26501, 'KLM-2B34');
INSERT INTO orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cep)
VALUES (26501, 26502, 'Depósito Norte', 'Av. Pres. Vargas', '2000', 'Setor Norte', '75900-000');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_condicao_pagamento, codigo_representante, sequencial_local_entrega,
                              sequencial_romaneio, ordem_carregamento)
VALUES (26501, 26501, 2, current_date, 26501, 26502, 26502, 26501, 26501, 26501, 1);
INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)
VALUES (26501, '0202.30.00', 'Carnes desossadas de bovino, congeladas');
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, descricao_exportacao,
                               codigo_unidade_medida, id_classificacao_fiscal, especie_volume, marca)
VALUES (26501, 26501, 'Carne desossada', 'CARNE BOVINA DESOSSADA CONG', 'FROZEN BONELESS BEEF', 'KG', 26501, 'CAIXAS', 'MODELO'),
       (26502, 26502, 'Miúdos', 'MIUDOS BOVINOS', 'BEEF OFFAL', 'UN', 26501, 'CAIXAS', 'MODELO');
-- The state's guideline prices.
UPDATE orbex.config_orbex SET tabela_pauta = 26501;
INSERT INTO orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco)
VALUES (26501, 26501, 26501, 21.5);
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, desconto_valor, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_liquido,
   peso_bruto, placa_veiculo, uf_placa, observacoes_corpo, origem, situacao)
SELECT 26510 + n, 2, 1210 + n, '2', 'NFE', current_date, current_date, 26502, 26501, 26501, 26501, 2, 'F',
       20 * 250 * n + 60, 19 * 250 * n + 60, 120, 12, 250 * n, 0, 0, 10 * n, 'CAIXAS', 'MODELO', 250 * n, 262 * n,
       'KLM-2B34', 'GO', 'Entregar pela manhã', 'R', 'G'
  FROM generate_series(1, 3) n;
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto,
   peso, codigo_natureza_operacao, aliquota_icms, codigo_situacao_tributaria, base_calculo_icms, valor_icms,
   situacao_tributaria_pis, situacao_tributaria_cofins)
SELECT 26510 + 2 * n - 2 + i, 26510 + n, CASE i WHEN 1 THEN 26501 ELSE 26502 END, CASE i WHEN 1 THEN 10 * n ELSE 4 END,
       CASE i WHEN 1 THEN CASE WHEN n = 1 THEN 20 ELSE 22 END ELSE 15 END, CASE i WHEN 1 THEN 'P' ELSE 'U' END,
       CASE i WHEN 1 THEN 5 ELSE 0 END, CASE i WHEN 1 THEN 250 * n ELSE 2 END, 5101, CASE i WHEN 1 THEN 12 ELSE 0 END,
       CASE i WHEN 1 THEN '000' ELSE '040' END,
       CASE i WHEN 1 THEN round(250 * n * CASE WHEN n = 1 THEN 20 ELSE 22 END * 0.95, 2) ELSE 0 END,
       CASE i WHEN 1 THEN round(250 * n * CASE WHEN n = 1 THEN 20 ELSE 22 END * 0.95 * 0.12, 2) ELSE 0 END, '07', '07'
  FROM generate_series(1, 3) n CROSS JOIN generate_series(1, 2) i;
INSERT INTO orbex_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote, peso)
VALUES (26511, 26511, 'L-26511', 250);
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, origem)
SELECT 26510 + n, 26510 + n, 1, 1, 1, 5101, i.base_calculo_icms, 12, i.valor_icms, 'A'
  FROM generate_series(1, 3) n
  JOIN orbex_ven.item_saida_produto i ON i.sequencial_nota_saida = 26510 + n AND i.sequencial_produto = 26501;
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor, desconto, codigo_representante)
VALUES (26511, 2, 'PV26501-1', current_date, 19 * 250 * 6 + 180, 0, 26501);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)
VALUES (26511, 26511, 26501);
