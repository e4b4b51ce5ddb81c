-- Demo plant: a manual outgoing invoice of company 1 with its items and tax lines, for
-- the editor's "Itens" and "Tributação" tabs (host menu "Notas Fiscais de Saída
-- Manuais", invoice 6351 of today). Two items, one of each pricing: 250.5 kg of
-- boneless beef (product 26501, unit KG) at 21.90 less 2 % (gross 5,485.95, discount
-- 109.72, total 5,376.23) and 40 boxes of offal (product 26502, unit UN) at 12.50 less
-- 20.00 (total 480.00; the beef at the state's guideline price of 21.50), each at 12 % ICMS, 1.65 % PIS and 7.6 % COFINS, nature 5101; a
-- header discount of 10.00 spread over them (9.18 and 0.82). The header's totals are
-- the items' (products 5,985.95, discounts 139.72, total 5,846.23, weight 250.5, 50
-- volumes). The tax lines: the three the generation makes from the items (ICMS, PIS,
-- COFINS; origin 'A', which a company issuing NF-e cannot alter or delete: "Re&processar"
-- makes them again, equal) and one typed by hand (FUNDEPEC, 0.2 % of the total).
INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5101, 'VENDA DE PRODUCAO', 'Venda de produção do estabelecimento', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd)
VALUES (996351, 'Venda Avulsa de Carnes', 1, 1, 'V', 0, 0, 0, 1);

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao, uf,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       desconto_valor, valor_ipi, valor_icms_st, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, tipo_frete,
       finalidade_emissao, nota_manual, observacoes_corpo)
SELECT 996351, 1, 6351, 'NFe', '1', 'M', NULL, e.uf, current_date, current_date, 27401, 996351, 1, 5985.95, 5846.23,
       139.72, 0, 0, 250.5, 250.5, 50, 'CAIXA', 'C', 1, 0, 'Venda de carnes com itens e tributação'
  FROM orbex_fis.empresa e WHERE e.codigo_empresa = 1;

INSERT INTO orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto, sequencial_nota_saida, descricao, valor)
VALUES (996351, 996351, 'Desconto comercial', 10.00);

INSERT INTO orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
       sequencial_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, desconto_percentual,
       desconto_valor, codigo_natureza_operacao, codigo_situacao_tributaria, modalidade_icms, icms, base_calculo_icms,
       aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_ipi, situacao_tributaria_pis, aliquota_percentual_pis,
       base_calculo_pis, valor_pis_nfe, situacao_tributaria_cofins, aliquota_percentual_cofins, base_calculo_cofins,
       valor_cofins_nfe, valor_desconto_rateio, operacao_st_dief, valor_unitario_pauta)
VALUES (996351, 996351, 'P', 26501, 26501, 'CARNE BOVINA DESOSSADA CONG', 'KG', 10, 250.5, 21.90, 5376.23, 2, 109.72,
        5101, '000', 3, 12, 5376.23, 12, 645.15, '50', '1', 1.65, 5376.23, 88.71, '1', 7.6, 5376.23, 408.59, 9.18, NULL, 21.5),
       (996352, 996351, 'P', 26502, 26502, 'MIUDOS BOVINOS', 'UN', 40, 0, 12.50, 480.00, 4, 20.00,
        5101, '000', 3, 12, 480.00, 12, 57.60, '50', '1', 1.65, 480.00, 7.92, '1', 7.6, 480.00, 36.48, 0.82, NULL, 0);

INSERT INTO orbex_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto,
       codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, valor_imposto, imposto_debitado,
       observacoes, aliquota_icms_corresp, origem)
VALUES (996351, 996351, 1, 1, 1, 5101, 5856.23, 12, 702.75, 702.75, NULL, NULL, 'A'),
       (996352, 996351, 3, 3, 1, 5101, 5856.23, 1.65, 96.63, 96.63, NULL, NULL, 'A'),
       (996353, 996351, 4, 4, 1, 5101, 5856.23, 7.6, 445.07, 445.07, NULL, NULL, 'A'),
       (996354, 996351, 7, 7, 1, 5101, 5846.23, 0.2, 11.69, 11.69, 'Contribuição ao fundo de defesa sanitária animal',
        NULL, NULL);
