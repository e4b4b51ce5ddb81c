-- Demo plant: the cattle's arrival and slaughter. Each shipped order is received
-- the evening before its slaughter (transit guide, pens, one truck weighing per
-- trip); it is slaughtered in lots, one per species, in the day's sequence; every
-- head gets its carcass weighing (two half-carcasses, weight class, fat cover,
-- quality), and each lot's price rows add its weighings up per class. Lots of
-- released orders are priced and released for billing; today's lots still being
-- worked on (scenario NR) have no price yet. Orders approved for tomorrow already
-- have their lots scheduled.

-- The lots: one per item (species) of each order slaughtered or scheduled.
CREATE TEMP TABLE demo_lote ON COMMIT DROP AS
SELECT 70000 + row_number() OVER (ORDER BY o.dia, o.empresa, o.id, i.seq) AS id_lote,
       o.id AS id_ordem, o.empresa, o.dia, o.cenario, o.liberada, o.abatida, o.fazenda,
       i.especie, i.quantidade, i.peso_medio, i.valor_arroba, i.seq,
       row_number() OVER (PARTITION BY o.empresa, o.dia ORDER BY o.id, i.seq) AS sequencia,
       coalesce(sum(i.quantidade) OVER (PARTITION BY o.empresa, o.dia ORDER BY o.id, i.seq
                                        ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS cabecas_antes
  FROM demo_ordem o
  JOIN demo_item i ON i.id_ordem = o.id
 WHERE o.abatida OR o.situacao = 'AP' AND o.dia = 1;

-- Receipts (the evening before the slaughter) and their items, one pen per species.
INSERT INTO orbex_pec.recebimento_gado
  (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao, id_entidade_proprietario,
   id_propriedade_rural, placa_caminhao, numero_gta, serie_gta, conferente, usuario)
SELECT 80000 + row_number() OVER (ORDER BY o.id), o.id, o.empresa,
       current_date + o.dia - 1 + time '16:00' + (o.ordem % 12) * interval '25 minutes',
       o.proprietario, o.fazenda,
       (ARRAY['HRT', 'NRK', 'OOE', 'KAX', 'QAB'])[1 + (o.id % 5)::int] || pg_temp.sorteio_int('placa' || o.id, 1000, 9999),
       lpad(pg_temp.sorteio_int('gta' || o.id, 100000, 999999)::text, 6, '0'),
       CASE WHEN o.uf_fazenda = 'MS' THEN 'K' ELSE 'E' END,
       CASE o.empresa WHEN 1 THEN 'Dirceu Amaral' ELSE 'Valmir Cunha' END, 'OPERADOR'
  FROM demo_ordem o WHERE o.abatida;

INSERT INTO orbex_pec.item_recebimento_gado
  (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_curral, quantidade)
SELECT 81000 + row_number() OVER (ORDER BY l.id_lote), r.id_recebimento_gado, l.especie,
       l.empresa * 100 + 1 + ((l.sequencia * 2 + l.seq) % CASE l.empresa WHEN 1 THEN 30 ELSE 20 END),
       l.quantidade
  FROM demo_lote l
  JOIN orbex_pec.recebimento_gado r ON r.id_ordem_compra_gado = l.id_ordem
 WHERE l.abatida;

-- One weighing per trip at the plant's scale.
INSERT INTO orbex_pec.pesagem_gado
  (id_pesagem_gado, id_ordem_compra_gado, codigo_empresa, data_entrada, data_saida, placa, motorista,
   quantidade_cabecas, peso_entrada, peso_saida, peso_liquido, usuario)
SELECT 82000 + row_number() OVER (ORDER BY c.id_ordem_compra_gado, v.n),
       c.id_ordem_compra_gado, c.codigo_empresa,
       r.data_emissao + (v.n - 1) * interval '40 minutes',
       r.data_emissao + (v.n - 1) * interval '40 minutes' + interval '55 minutes',
       (ARRAY['HRT', 'NRK', 'OOE', 'KAX', 'QAB'])[1 + ((c.id_ordem_compra_gado + v.n) % 5)::int]
         || pg_temp.sorteio_int('placa' || c.id_ordem_compra_gado || '-' || v.n, 1000, 9999),
       (ARRAY['Edson Ramos', 'Gilmar Pires', 'Nelson Tomé', 'Vanderlei Sá', 'Joel Matos'])[1 + ((c.id_ordem_compra_gado + v.n) % 5)::int],
       t.cabecas, 15800 + t.cabecas * t.peso_vivo, 15800, t.cabecas * t.peso_vivo, 'OPERADOR'
  FROM orbex_pec.ordem_compra_gado c
  JOIN demo_ordem o ON o.id = c.id_ordem_compra_gado AND o.abatida
  JOIN orbex_pec.recebimento_gado r ON r.id_ordem_compra_gado = c.id_ordem_compra_gado
  CROSS JOIN LATERAL generate_series(1, c.quantidade_caminhao::int) v(n)
  CROSS JOIN LATERAL (SELECT (c.cabeca / c.quantidade_caminhao)::int
                             + CASE WHEN v.n <= (c.cabeca % c.quantidade_caminhao) THEN 1 ELSE 0 END AS cabecas,
                             pg_temp.sorteio_int('pv' || c.id_ordem_compra_gado || v.n, 455, 540) AS peso_vivo) t;

-- The lots, in the day's sequence: slaughter from 06:00 at about 85 heads an
-- hour, closed a little after the last head, released in the afternoon.
INSERT INTO orbex_pec.lote_abate
  (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, data_fim,
   situacao_lote, integral, data_encerramento, usuario_encerramento, data_liberacao_fat,
   usuario_liberacao_fat, id_destino_abate, habilitado_ue)
SELECT l.id_lote, l.id_ordem, l.sequencia, l.sequencia, current_date + l.dia,
       CASE WHEN l.abatida THEN current_date + l.dia + time '06:00' + l.cabecas_antes * interval '42 seconds' END,
       CASE WHEN l.abatida THEN current_date + l.dia + time '06:00' + (l.cabecas_antes + l.quantidade) * interval '42 seconds' END,
       CASE WHEN l.cenario = 'R' THEN 'R' ELSE 'C' END, 1,
       CASE WHEN l.abatida THEN current_date + l.dia + time '06:20' + (l.cabecas_antes + l.quantidade) * interval '42 seconds' END,
       CASE WHEN l.abatida THEN 'OPERADOR' END,
       CASE WHEN l.liberada THEN current_date + l.dia + time '13:30' + l.sequencia * interval '10 minutes' END,
       CASE WHEN l.liberada THEN 'OPERADOR' END,
       c.id_destino_abate, f.habilitado_ue
  FROM demo_lote l
  JOIN orbex_pec.ordem_compra_gado c ON c.id_ordem_compra_gado = l.id_ordem
  JOIN orbex_pec.propriedade_rural f ON f.id_propriedade_rural = l.fazenda;

UPDATE orbex_pec.ordem_compra_gado c
   SET data_liberacao_fat = (SELECT min(l.data_liberacao_fat) FROM orbex_pec.lote_abate l
                              WHERE l.id_ordem_compra_gado = c.id_ordem_compra_gado);

INSERT INTO orbex_pec.lote_abate_curral
  (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, id_curral, quantidade)
SELECT 83000 + row_number() OVER (ORDER BY l.id_lote), l.id_lote, i.id_item_recebimento_gado,
       i.id_curral, i.quantidade
  FROM demo_lote l
  JOIN orbex_pec.recebimento_gado r ON r.id_ordem_compra_gado = l.id_ordem
  JOIN orbex_pec.item_recebimento_gado i
    ON i.id_recebimento_gado = r.id_recebimento_gado AND i.id_especie_gado = l.especie;

-- Carcass weighings, one per head. The whole carcass spreads about 8 % around
-- the order's average (15 kg the arroba) and is split in two halves of about
-- the same weight, on the scale's half-kilogram steps; half-carcasses are
-- numbered through the day. The lots of one order (scenario E of yesterday)
-- still have the generated weighings, not yet confirmed on the scale.
CREATE TEMP TABLE demo_carcaca ON COMMIT DROP AS
SELECT l.id_lote, l.id_ordem, l.empresa, l.dia, l.especie, l.cenario, h.n,
       l.cabecas_antes + h.n AS numero_dia,
       pg_temp.meio_quilo(l.peso_medio * 15
         * (0.92 + 0.08 * (pg_temp.sorteio('k1-' || l.id_lote || '-' || h.n)
                         + pg_temp.sorteio('k2-' || l.id_lote || '-' || h.n)))) AS peso,
       pg_temp.sorteio('tp-' || l.id_lote || '-' || h.n) AS sorte_tipificacao,
       pg_temp.sorteio('ql-' || l.id_lote || '-' || h.n) AS sorte_qualidade,
       pg_temp.sorteio('md-' || l.id_lote || '-' || h.n) AS sorte_metade,
       current_date + l.dia + time '06:00' + (l.cabecas_antes + h.n) * interval '42 seconds' AS data_pesagem
  FROM demo_lote l
  CROSS JOIN LATERAL generate_series(1, l.quantidade::int) h(n)
 WHERE l.abatida;

INSERT INTO orbex_pec.carcaca_pesagem
  (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
   id_qualidade_carcaca, carcaca1, carcaca2, peso1, peso2, origem, modificado, data_pesagem, usuario)
SELECT 100000 + row_number() OVER (ORDER BY c.data_pesagem, c.empresa, c.id_lote, c.n),
       c.id_lote, c.especie, cl.id_classificacao_pesagem,
       CASE WHEN c.sorte_tipificacao < 0.04 THEN 51
            WHEN c.sorte_tipificacao < 0.15 THEN 52
            WHEN c.sorte_tipificacao < 0.80 THEN 54
            WHEN c.sorte_tipificacao < 0.97 THEN 55
            ELSE 53 END,
       CASE WHEN c.sorte_qualidade < 0.90 THEN 24 WHEN c.sorte_qualidade < 0.97 THEN 22 ELSE 21 END,
       c.numero_dia * 2 - 1, c.numero_dia * 2,
       pg_temp.meio_quilo(c.peso / 2 * (0.99 + 0.02 * c.sorte_metade)),
       c.peso - pg_temp.meio_quilo(c.peso / 2 * (0.99 + 0.02 * c.sorte_metade)),
       CASE WHEN c.cenario = 'E' AND c.dia = -1 THEN 'M' ELSE 'B' END,
       CASE WHEN c.cenario = 'E' AND c.dia = -1 THEN 0 ELSE 1 END,
       c.data_pesagem, 'OPERADOR'
  FROM demo_carcaca c
  JOIN orbex_pec.classificacao_pesagem cl
    ON cl.codigo_empresa = c.empresa AND cl.id_especie_gado = c.especie
   AND c.peso BETWEEN cl.peso_inicial AND cl.peso_final;

-- Price rows of each lot: the weighings added up per species, weight class, fat
-- cover and quality. The row's discount is that of its class and its fat cover,
-- taken off the negotiated price of the arroba; released lots are priced.
INSERT INTO orbex_pec.lote_abate_preco
  (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
   id_qualidade_carcaca, id_especie_gado, id_especie_gado_nota, especie_pauta, quantidade,
   quantidade_acerto, peso, desconto, desconto_peso, peso_liquido, percentual_aproveitamento,
   valor_unitario_original, valor_unitario, valor_desconto_funrural, rastreado, situacao_aprovacao)
SELECT 90000 + row_number() OVER (ORDER BY g.id_lote_abate, g.id_especie_gado, g.id_classificacao_pesagem,
                                            g.id_tipificacao_gado, g.id_qualidade_carcaca),
       g.id_lote_abate, 'M', g.id_classificacao_pesagem, g.id_tipificacao_gado, g.id_qualidade_carcaca,
       g.id_especie_gado,
       CASE WHEN l.liberada THEN g.id_especie_gado END,
       g.id_especie_gado,
       g.cabecas, g.cabecas, g.peso, g.desconto, 0, g.peso,
       CASE g.id_especie_gado WHEN 1 THEN 53.0 WHEN 2 THEN 50.5 ELSE 51.5 END,
       l.valor_arroba,
       CASE WHEN l.liberada THEN l.valor_arroba - round(l.valor_arroba * g.desconto / 100, 2) END,
       0, 0, CASE WHEN l.liberada THEN 'A' END
  FROM (SELECT p.id_lote_abate, p.id_especie_gado, p.id_classificacao_pesagem, p.id_tipificacao_gado,
               p.id_qualidade_carcaca, count(*) cabecas, sum(p.peso1 + p.peso2) peso,
               max(cl.percentual_desconto + t.desconto) desconto
          FROM orbex_pec.carcaca_pesagem p
          JOIN orbex_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
          JOIN orbex_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
         GROUP BY 1, 2, 3, 4, 5) g
  JOIN demo_lote l ON l.id_lote = g.id_lote_abate;

-- The Funrural of each priced row, at the farm's rate (none for a farmer who
-- pays on his payroll).
UPDATE orbex_pec.lote_abate_preco p
   SET valor_desconto_funrural = round(p.peso_liquido * p.valor_unitario / 15 * f.aliquota_funrural / 100, 2)
  FROM orbex_pec.lote_abate l
  JOIN orbex_pec.ordem_compra_gado c ON c.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN orbex_pec.propriedade_rural f ON f.id_propriedade_rural = c.id_propriedade_rural
 WHERE l.id_lote_abate = p.id_lote_abate
   AND p.valor_unitario IS NOT NULL
   AND c.funrural_livre = 0;
