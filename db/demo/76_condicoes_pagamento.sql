-- Payment terms and discount tables to walk, on company 1 (which now keeps a copy of
-- its discount tables per order). Order 26201 is pending without payment terms: its
-- terms are typed in the grid from nothing. Order 26202 is pending with terms of 30 %
-- cash and 40 % at 30 days (a new line of 30 % is accepted, 30,01 % refused), a BOI and a
-- VACA item and the company's discount rows attached, one of them negotiated. Order
-- 26203 is a transfer purchase: its lines are charged to the transfer account 3102,
-- whose minimum term is 45 days, so a line at 30 days is refused and one at 45 passes.
-- Payment forms 26201 "45 DIAS" and 26202 "60 DIAS" join the demo's three.

UPDATE orbex_pec.parametro_ordem_compra_gado SET controle_desconto = 1 WHERE codigo_empresa = 1;

-- The demo's earlier terms carry their form's type, as the order's editor writes it.
UPDATE orbex_pec.forma_pagamento_ordem_compra f SET forma_pagamento = m.tipo
  FROM orbex_mat.forma_pagamento m
 WHERE m.codigo_forma_pagamento = f.codigo_forma_pagamento AND f.forma_pagamento IS NULL;

INSERT INTO orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, dias, a_vista) VALUES
  (26201, '45 DIAS', 45, 0), (26202, '60 DIAS', 60, 0);
INSERT INTO orbex_fin.parametros_empenho (codigo_empresa, codigo_empenho, dias_minimo_vencimento) VALUES (1, 3102, 45);

-- The three orders, copies of the pending order 24565 (same farmer, farm and slaughter day).
INSERT INTO orbex_pec.ordem_compra_gado
SELECT (jsonb_populate_record(o, jsonb_build_object('id_ordem_compra_gado', n.id, 'compra_transferencia', n.transferencia))).*
  FROM orbex_pec.ordem_compra_gado o
 CROSS JOIN (VALUES (26201, 0), (26202, 0), (26203, 1)) n(id, transferencia)
 WHERE o.id_ordem_compra_gado = 24565;
INSERT INTO orbex_pec.item_ordem_compra_gado
SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_ordem_compra_gado', n.item, 'id_ordem_compra_gado', n.ordem,
                                                    'id_especie_gado', n.especie))).*
  FROM orbex_pec.item_ordem_compra_gado i
 CROSS JOIN (VALUES (26211, 26201, 1), (26212, 26202, 1), (26213, 26202, 2), (26214, 26203, 1)) n(item, ordem, especie)
 WHERE i.id_ordem_compra_gado = 24565;

INSERT INTO orbex_pec.forma_pagamento_ordem_compra
  (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
   sequencial_especie_titulo, dias, forma_pagamento)
SELECT n.id, 26202, n.forma, n.porcentagem, date_trunc('day', o.data_abate) + n.dias * INTERVAL '1 day', 1, n.dias, n.tipo
  FROM orbex_pec.ordem_compra_gado o
 CROSS JOIN (VALUES (26231, 1, 30, 0, 'VI'), (26232, 3, 40, 30, 'PR')) n(id, forma, porcentagem, dias, tipo)
 WHERE o.id_ordem_compra_gado = 26202;

INSERT INTO orbex_pec.ordem_compra_tabela_desconto
  (id_oc_tabela_desconto, id_tabela_desconto, id_ordem_compra_gado, percentual_desconto, data_criacao, usuario_criacao,
   data_alteracao, usuario_alteracao)
SELECT 26240 + row_number() OVER (ORDER BY t.id_tabela_desconto), t.id_tabela_desconto, 26202,
       CASE WHEN t.id_tabela_desconto = m.primeira THEN t.percentual_desconto + 1.5 ELSE t.percentual_desconto END,
       CURRENT_DATE - 1, 'OPERADOR',
       CASE WHEN t.id_tabela_desconto = m.primeira THEN CURRENT_DATE END,
       CASE WHEN t.id_tabela_desconto = m.primeira THEN 'SUPERVISOR' END
  FROM orbex_pec.tabela_desconto t
 CROSS JOIN (SELECT min(id_tabela_desconto) primeira FROM orbex_pec.tabela_desconto WHERE codigo_empresa = 1) m
 WHERE t.codigo_empresa = 1;
