-- Demo plant: payment lines to walk in the settlement's "Pagamento" tab and its line
-- editor. Keys 26100-26199.

-- The budget items a new line takes from its term: cash on 3101, terms of more than
-- ten days on 26101; the editor's search lists the active items of group 31.
INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (26101, 'COMPRA DE GADO A PRAZO', 31);
UPDATE orbex.config_orbex SET empenho_a_vista = 3101, empenho_a_prazo = 26101, grupo_empenho = 31;

-- The open settlement of order 24528 (net R$ 106.988,88 after R$ 47.000,00 of
-- advances) is paid as its order was negotiated: half at 15 and half at 30 days after
-- the settlement, each line with half of the advances. Its earlier single line goes
-- with its title; the database makes the new lines' titles. The open settlement of
-- order 24541 keeps a single line against two terms, so leaving it shows the
-- divergence from the order.
DELETE FROM orbex_mat.vencimentos_nota v
 USING orbex_pec.acerto_forma_pagamento f, orbex_pec.acerto a
 WHERE v.sequencial_titulo_pagar = f.sequencial_titulo_pagar AND f.id_acerto = a.id_acerto
   AND a.id_ordem_compra_gado = 24528 AND a.situacao_acerto = 'C' AND a.cancelado = 0;
DELETE FROM orbex_pec.acerto_forma_pagamento f
 USING orbex_pec.acerto a
 WHERE f.id_acerto = a.id_acerto AND a.id_ordem_compra_gado = 24528 AND a.situacao_acerto = 'C' AND a.cancelado = 0;
INSERT INTO orbex_pec.acerto_forma_pagamento
  (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada, codigo_forma_pagamento, sequencial_especie_titulo,
   codigo_empenho, data, percentagem, valor, valor_adiantamento, valor_ocorrencia, situacao_pagamento)
SELECT t.id, a.id_acerto, a.sequencial_nota_entrada, t.forma, 3, 26101, a.data + t.dias, 50,
       round(a.valor_liquido / 2, 2), round(a.valor_adiantamento / 2, 2), 0, 'C'
  FROM orbex_pec.acerto a
 CROSS JOIN (VALUES (26101, 2, 15), (26102, 3, 30)) t(id, forma, dias)
 WHERE a.id_ordem_compra_gado = 24528 AND a.situacao_acerto = 'C' AND a.cancelado = 0;
