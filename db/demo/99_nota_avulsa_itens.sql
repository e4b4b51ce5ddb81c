-- Demo plant: the items of the manual outgoing invoices, opened in the item editor
-- ("Detalhes Serviços") from the "Itens" tab of "Detalhes da Nota Fiscal de Saída
-- Manual". The open invoice 996001 (customer 27401, category 996101) carries a KG
-- product priced by weight (996301, 40 kg at 25,00) and a unit product (996302, 10
-- boxes at 25,00); the service invoice 996301 (category 996301, number 6301) carries a
-- service (material 996303) with its ISS. The ICMS group 996301 gives new items of
-- both products their CFOP, situation and rate in the state (5101, "000", 12 %) and
-- out of it (6101, 12 %, DIFAL by the double base for final consumers).

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5101, 'VENDA DE PRODUCAO', 'Venda de produção do estabelecimento', 'S', 'DE'),
       (6101, 'VENDA DE PRODUCAO FORA DO ESTADO', 'Venda de produção do estabelecimento fora do estado', 'S', 'FE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO orbex_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao,
       substituicao_tributaria, diferimento)
VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0),
       ('020', 'Com redução de base de cálculo', 1, 1, 0, 0),
       ('010', 'Tributada e com cobrança do ICMS por substituição tributária', 1, 0, 1, 0),
       ('040', 'Isenta', 2, 0, 0, 0)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
INSERT INTO orbex_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao)
VALUES (50, 'Saída tributada', 1, 'S'), (53, 'Saída não tributada', 2, 'S')
ON CONFLICT (codigo_situacao_ipi) DO NOTHING;
INSERT INTO orbex_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao)
VALUES (1, 'Operação tributável com alíquota básica', 'S', 1), (6, 'Operação tributável a alíquota zero', 'S', 2)
ON CONFLICT (codigo_situacao_pis_cofins) DO NOTHING;

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, nota_servico_eletronica, id_modelo_documento_efd)
VALUES (996301, 'Prestação de Serviço Avulsa', 1, 1, 'V', 0, 0, 0, 1, 1);

INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, codigo_ncm, codigo_situacao_ipi,
       aliquota_ipi, codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (996301, '0201.20.20', 'Quartos traseiros de bovino, frescos ou refrigerados', '02012020', 53, 0, 1, 1.65, 7.6);
INSERT INTO orbex_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa)
VALUES (996301, 'Câmara de Expedição', 1), (996302, 'Almoxarifado de Serviços', 1);
INSERT INTO orbex_mat.material (codigo_material, descricao, tipo_material, codigo_unidade_medida, codigo_almoxarifado,
       id_classificacao_fiscal)
VALUES (996301, 'CONTRAFILÉ RESFRIADO', 'P', 'KG', 996301, 996301),
       (996302, 'CAIXA DE MIÚDOS', 'P', 'UN', 996301, 996301),
       (996303, 'DESOSSA TERCEIRIZADA', 'S', 'SV', 996302, NULL);
INSERT INTO orbex_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (996301, 996301), (996301, 996302);
INSERT INTO orbex_ven.grupo_icms (sequencial_grupo_icms, descricao) VALUES (996301, 'Carnes resfriadas');
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, codigo_unidade_medida,
       id_classificacao_fiscal, sequencial_grupo_icms, codigo_material, quantidade_caixa, natureza, tributa_ipi)
VALUES (996301, 996301, 'CONTRAFILÉ RESFRIADO', 'CONTRAFILE RESFRIADO', 'KG', 996301, 996301, 996301, 1, 'P', 0),
       (996302, 996302, 'CAIXA DE MIÚDOS', 'CAIXA DE MIUDOS', 'UN', 996301, 996301, 996302, 1, 'P', 0);

-- One row per region the demo's states fall in (see 50_notas_entrada.sql), for the sale
-- and for the service category; the customer's own region takes the CFOP of the state.
INSERT INTO orbex_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, destino,
       codigo_situacao_tributaria, aliquota, sequencial_categoria_pedido, cst_consumidor_final, aliquota_consumidor_final,
       aliquota_interna_dest_difal, tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal, forma_difal_consumidor_final)
SELECT 996300 + v.n, 996301, CASE WHEN v.regiao = e.regiao THEN 5101 ELSE 6101 END, v.regiao, '000', 12, v.categoria,
       NULL, NULL, CASE WHEN v.regiao = e.regiao THEN NULL ELSE 18 END, 'G', CASE WHEN v.regiao = e.regiao THEN NULL ELSE 2 END,
       CASE WHEN v.regiao = e.regiao THEN NULL ELSE 'D' END
  FROM (VALUES (1, '5', 996101), (2, '3', 996101), (3, '5', 996301), (4, '3', 996301)) AS v(n, regiao, categoria)
 CROSS JOIN (SELECT COALESCE((SELECT es.codigo_regiao_uf FROM orbex_fin.cliente cl JOIN orbex_mat.estado es ON es.uf = cl.uf
                               WHERE cl.codigo_cliente = 27401), '5') AS regiao) e;

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, observacoes_corpo, uf)
SELECT 996301, 1, 6301, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996301, 1, 800.00, 800.00,
       'C', 1, 0, 'Desossa terceirizada de dianteiros', cl.uf
  FROM orbex_fin.cliente cl WHERE cl.codigo_cliente = 27401;
UPDATE orbex_mat.nota_saida ns SET uf = cl.uf FROM orbex_fin.cliente cl
 WHERE ns.sequencial_nota_saida = 996001 AND cl.codigo_cliente = ns.codigo_cliente AND ns.uf IS NULL;

INSERT INTO orbex_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, sequencial_produto, codigo_material, descricao,
   codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, desconto_percentual, desconto_valor, despesas_acessorias,
   codigo_natureza_operacao, codigo_ncm, codigo_almoxarifado, codigo_situacao_tributaria, icms, reducao_base_icms, modalidade_icms,
   icms_diferido, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_ipi, ipi, ipi_valor,
   situacao_tributaria_pis, aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, situacao_tributaria_cofins,
   aliquota_percentual_cofins, base_calculo_cofins, valor_cofins_nfe, iss, base_calculo_iss, valor_iss, inss, irrf)
VALUES
  (996301, 996001, 'P', 996301, 996301, 996301, 'CONTRAFILE RESFRIADO', 'KG', 2, 40, 25, 1000.00, 0, 0, 0,
   5101, '02012020', 996301, '000', 12, 0, 3, 0, 1000.00, 12, 120.00, '053', 0, 0,
   '01', 1.65, 1000.00, 16.50, '01', 7.6, 1000.00, 76.00, 0, NULL, NULL, 0, 0),
  (996302, 996001, 'P', 996302, 996302, 996302, 'CAIXA DE MIUDOS', 'UN', 10, 0, 25, 250.00, 0, 0, 0,
   5101, '02012020', 996301, '000', 12, 0, 3, 0, 250.00, 12, 30.00, '053', 0, 0,
   '01', 1.65, 250.00, 4.13, '01', 7.6, 250.00, 19.00, 0, NULL, NULL, 0, 0),
  (996303, 996301, 'S', NULL, NULL, 996303, 'DESOSSA TERCEIRIZADA', 'SV', 1, 0, 800, 800.00, 0, 0, 0,
   NULL, NULL, NULL, NULL, 0, 0, 3, 0, NULL, NULL, NULL, NULL, 0, 0,
   NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, 5, 800.00, 40.00, 0, 0);
