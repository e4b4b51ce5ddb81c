-- Negotiating the items of an order. Company 1 prices its items against the origination
-- table of the month (base and margin per species); company 2 against a daily purchase
-- quota of its state, whose prices above the quota wait for a release ("A") unless the
-- order holds one. Assessor 102 is paid a commission rate per species that may be
-- changed per item; the others keep their commission types. Each company's discount
-- tables cover the BOI and VACA weighing classifications.

INSERT INTO orbex_pec.raca (id_raca, codigo_raca, descricao) VALUES
  (1, 'NE', 'NELORE'), (2, 'AN', 'ANGUS'), (3, 'CR', 'CRUZAMENTO INDUSTRIAL'), (4, 'TA', 'TABAPUÃ');
UPDATE orbex_pec.item_ordem_compra_gado SET id_raca = 1 WHERE id_raca IS NULL;

UPDATE orbex_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2 WHERE codigo_empresa = 1;
UPDATE orbex_pec.parametro_ordem_compra_gado
   SET validar_cota_oc = 1, validar_cota_metodo = 'F', cota_abate_data_digitacao = 0
 WHERE codigo_empresa = 2;
UPDATE orbex_pec.ordem_compra_gado SET id_preco_originacao = 1
 WHERE codigo_empresa = 1 AND id_preco_originacao IS NULL
   AND data_abate BETWEEN date_trunc('month', CURRENT_DATE) AND date_trunc('month', CURRENT_DATE) + INTERVAL '1 month';

-- Company 2's quota from a week back to a month ahead, MS prices per arroba, and a cash
-- release of BOI on the first of its orders slaughtered today.
INSERT INTO orbex_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data)
SELECT 9000 + d, 2, CURRENT_DATE + d FROM generate_series(-7, 30) d;
INSERT INTO orbex_pec.item_cota_compra_gado
  (id_item_cota_compra_gado, id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo)
SELECT row_number() OVER (ORDER BY c.id_cota_compra_gado, e.id_especie_gado), c.id_cota_compra_gado, e.id_especie_gado, 'MS',
       CASE e.sexo WHEN 'M' THEN 300 ELSE 280 END, CASE e.sexo WHEN 'M' THEN 310 ELSE 290 END
  FROM orbex_pec.cota_compra_gado c CROSS JOIN orbex_pec.especie_gado e
 WHERE c.codigo_empresa = 2;
INSERT INTO orbex_pec.liberacao_cota
  (id_liberacao_cota, codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento, data_vencimento,
   valor_arroba_liberado, usuario_liberacao, data_liberacao)
SELECT 1, 2, o.id_ordem_compra_gado, 1, 'VI', date_trunc('day', o.data_abate), 308, 'SUPERVISOR', CURRENT_DATE
  FROM orbex_pec.ordem_compra_gado o
 WHERE o.codigo_empresa = 2 AND date_trunc('day', o.data_abate) = CURRENT_DATE
 ORDER BY o.id_ordem_compra_gado LIMIT 1;

-- Commission per species.
INSERT INTO orbex_pec.tipo_comissao
  (id_tipo_comissao, descricao, metodo_calculo, tipo_valor_percentual, alterar_aliquota_negociacao)
VALUES (3, 'PERCENTUAL POR ESPÉCIE', 'P', 'E', 1);
INSERT INTO orbex_pec.tipo_comissao_especie (id_tipo_comissao_especie, id_tipo_comissao, id_especie_gado, aliquota_comissao)
SELECT e.id_especie_gado, 3, e.id_especie_gado, CASE e.sexo WHEN 'M' THEN 1.5 ELSE 1 END FROM orbex_pec.especie_gado e;
UPDATE orbex_pec.assessor_pecuario SET id_tipo_comissao = 3 WHERE id_entidade = 102;

-- Discount tables: each BOI and VACA classification of each company, without
-- typification or quality restrictions beyond the first ones registered.
INSERT INTO orbex_pec.tabela_desconto
  (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)
SELECT row_number() OVER (ORDER BY c.id_classificacao_pesagem), c.codigo_empresa, c.id_classificacao_pesagem,
       (SELECT min(id_tipificacao_gado) FROM orbex_pec.tipificacao_gado),
       (SELECT min(id_qualidade_carcaca) FROM orbex_pec.qualidade_carcaca), c.percentual_desconto
  FROM orbex_pec.classificacao_pesagem c
 WHERE c.id_especie_gado IN (1, 2);
