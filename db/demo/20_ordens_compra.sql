-- Demo plant: a week of cattle purchase orders of both companies, slaughtered in
-- the last seven days (some today) plus a few scheduled for the next two days.
--
-- Each order follows a billing scenario, which later files carry out:
--   I   released, producer invoice, one closed settlement whose invoice is printed
--   F   released, producer invoice, one open settlement, invoice not printed yet
--   X   released, producer invoice, one settlement whose invoice was cancelled
--   IX  as X, then a second settlement whose invoice is printed
--   FX  as X, then a second settlement whose invoice is not printed yet
--   N   released, producer invoice, no settlement yet
--   E   released, producer invoice, a settlement just opened (no lots, no values)
--   U   released, no producer invoice, no settlement
--   R   released, no producer invoice, no settlement (the module keeps no real settlements)
--   NR  slaughtered, lots not priced nor released yet
--   AC  released and settled, order in situation AC (calculated)
--   CA  cancelled before shipping
--   AP, FE, PE  scheduled for the coming days (approved, closed, pending)
-- MIX is the species bought: B boi, V vaca, N novilha, BV boi and vaca, BN boi
-- and novilha. Average weights are arrobas of carcass per head, prices per
-- arroba (the companies buy by the arroba).
CREATE TEMP TABLE demo_ordem (
  ordem      integer,
  empresa    numeric,
  dia        integer,   -- slaughter day relative to today
  cenario    varchar,
  mix        varchar,
  fazenda    numeric,
  id         numeric,
  situacao   varchar,
  liberada   boolean,
  abatida    boolean,
  com_nfp    boolean,
  proprietario numeric,
  assessor   numeric,
  usuario    varchar,
  funcionario numeric,
  uf_fazenda varchar,
  pj         boolean
) ON COMMIT DROP;

INSERT INTO demo_ordem (ordem, empresa, dia, cenario, mix, fazenda) VALUES
  -- company 1, Campo Grande (MS)
  ( 1, 1, -7, 'I',  'B',  301), ( 2, 1, -7, 'I',  'BV', 331), ( 3, 1, -7, 'I',  'V',  302),
  ( 4, 1, -7, 'CA', 'B',  305),
  ( 5, 1, -6, 'I',  'B',  303), ( 6, 1, -6, 'I',  'B',  307), ( 7, 1, -6, 'I',  'N',  306),
  ( 8, 1, -6, 'F',  'B',  332),
  ( 9, 1, -5, 'I',  'B',  304), (10, 1, -5, 'I',  'BV', 309), (11, 1, -5, 'X',  'B',  310),
  (12, 1, -5, 'I',  'V',  311), (13, 1, -5, 'F',  'B',  335),
  (14, 1, -4, 'I',  'B',  317), (15, 1, -4, 'FX', 'B',  308), (16, 1, -4, 'I',  'V',  305),
  (17, 1, -4, 'F',  'BN', 331), (18, 1, -4, 'R',  'B',  312),
  (19, 1, -3, 'I',  'B',  302), (20, 1, -3, 'I',  'B',  336), (21, 1, -3, 'IX', 'BV', 303),
  (22, 1, -3, 'F',  'V',  306), (23, 1, -3, 'AC', 'B',  309),
  (24, 1, -2, 'F',  'B',  301), (25, 1, -2, 'I',  'V',  304), (26, 1, -2, 'X',  'B',  333),
  (27, 1, -2, 'N',  'B',  310), (28, 1, -2, 'R',  'BV', 311),
  (29, 1, -1, 'N',  'B',  305), (30, 1, -1, 'F',  'B',  307), (31, 1, -1, 'F',  'V',  302),
  (32, 1, -1, 'E',  'B',  309), (33, 1, -1, 'U',  'B',  303), (34, 1, -1, 'I',  'B',  332),
  (35, 1,  0, 'N',  'B',  301), (36, 1,  0, 'N',  'BV', 336), (37, 1,  0, 'F',  'B',  308),
  (38, 1,  0, 'I',  'V',  317), (39, 1,  0, 'X',  'B',  306), (40, 1,  0, 'IX', 'B',  309),
  (41, 1,  0, 'E',  'B',  304), (42, 1,  0, 'U',  'B',  310), (43, 1,  0, 'R',  'B',  311),
  (44, 1,  0, 'NR', 'B',  302), (45, 1,  0, 'NR', 'V',  335),
  (46, 1,  1, 'AP', 'B',  305), (47, 1,  1, 'AP', 'BV', 303), (48, 1,  1, 'FE', 'V',  309),
  (49, 1,  2, 'PE', 'B',  307), (50, 1,  2, 'AP', 'B',  301),
  -- company 2, Rio Verde (GO)
  (51, 2, -6, 'I',  'B',  313), (52, 2, -6, 'I',  'V',  314),
  (53, 2, -5, 'I',  'B',  315), (54, 2, -5, 'F',  'BV', 334),
  (55, 2, -4, 'I',  'B',  316), (56, 2, -4, 'X',  'B',  313),
  (57, 2, -3, 'F',  'B',  314), (58, 2, -3, 'I',  'N',  334),
  (59, 2, -2, 'I',  'B',  315), (60, 2, -2, 'N',  'B',  333),
  (61, 2, -1, 'F',  'B',  313), (62, 2, -1, 'N',  'V',  316),
  (63, 2,  0, 'N',  'B',  314), (64, 2,  0, 'I',  'B',  315), (65, 2,  0, 'NR', 'B',  334),
  (66, 2,  1, 'AP', 'B',  313);

-- Keys in the order the orders were bought (slaughter day, then company).
UPDATE demo_ordem o
   SET id = 24500 + k.n
  FROM (SELECT ordem, row_number() OVER (ORDER BY dia, empresa, ordem) n FROM demo_ordem) k
 WHERE k.ordem = o.ordem;

UPDATE demo_ordem o SET
  situacao = CASE WHEN o.cenario IN ('AC', 'CA', 'AP', 'FE', 'PE') THEN o.cenario ELSE 'RE' END,
  abatida  = o.dia <= 0 AND o.cenario <> 'CA',
  liberada = o.dia <= 0 AND o.cenario NOT IN ('CA', 'NR'),
  -- the producer invoice comes with the cattle; one of today's unreleased
  -- orders already has it
  com_nfp  = (o.dia <= 0 AND o.cenario NOT IN ('CA', 'NR', 'U', 'R')) OR o.ordem = 44,
  proprietario = f.id_entidade,
  assessor = CASE o.empresa WHEN 1 THEN 101 + (o.ordem % 3) ELSE 104 + (o.ordem % 2) END,
  usuario  = CASE o.empresa WHEN 1 THEN CASE o.ordem % 2 WHEN 0 THEN 'JCARVALHO' ELSE 'MSANTOS' END ELSE 'RPAIVA' END,
  funcionario = CASE o.empresa WHEN 1 THEN CASE o.ordem % 2 WHEN 0 THEN 1 ELSE 2 END ELSE 3 END,
  uf_fazenda = c.uf,
  pj = e.tipo_entidade = 'J'
  FROM orbex_pec.propriedade_rural f
  JOIN orbex_fin.cep ce ON ce.cep = f.cep
  JOIN orbex_fin.cidade c ON c.codigo_cidade = ce.codigo_cidade
  JOIN orbex_ven.entidade e ON e.id_entidade = f.id_entidade
 WHERE f.id_propriedade_rural = o.fazenda;

-- Items: heads per species, average arrobas per head and price per arroba
-- around the week's market (boi about R$ 310/@ in MS, a little less in GO).
CREATE TEMP TABLE demo_item ON COMMIT DROP AS
SELECT o.id AS id_ordem, i.especie, i.seq,
       CASE i.especie
         WHEN 1 THEN (ARRAY[19, 20, 38, 40, 57, 20, 38])[pg_temp.sorteio_int('qb' || o.id, 1, 7)]
         WHEN 2 THEN (ARRAY[18, 20, 22, 36, 40])[pg_temp.sorteio_int('qv' || o.id, 1, 5)]
         WHEN 3 THEN (ARRAY[20, 24, 40])[pg_temp.sorteio_int('qn' || o.id, 1, 3)]
         ELSE 18 END
         / CASE WHEN length(o.mix) = 2 AND i.especie <> 1 THEN 2 ELSE 1 END AS quantidade,
       round(CASE i.especie
               WHEN 1 THEN 18.5 + pg_temp.sorteio('pb' || o.id) * 2.5
               WHEN 2 THEN 13.5 + pg_temp.sorteio('pv' || o.id) * 2.0
               ELSE 12.5 + pg_temp.sorteio('pn' || o.id) * 1.5 END, 2) AS peso_medio,
       round((CASE i.especie WHEN 1 THEN 305 WHEN 2 THEN 285 ELSE 296 END
              - CASE o.empresa WHEN 2 THEN 6 ELSE 0 END
              + pg_temp.sorteio_int('va' || o.id || '-' || i.especie, 0, 20) / 2.0), 2) AS valor_arroba,
       CASE i.especie WHEN 1 THEN 3300 WHEN 2 THEN 2500 ELSE 2300 END AS valor_pauta
  FROM demo_ordem o
 CROSS JOIN LATERAL (VALUES
   (1, CASE WHEN o.mix IN ('B', 'BV', 'BN') THEN 1 WHEN o.mix = 'V' THEN 2 ELSE 3 END),
   (2, CASE o.mix WHEN 'BV' THEN 2 WHEN 'BN' THEN 3 END)
 ) AS i(seq, especie)
 WHERE i.especie IS NOT NULL;

INSERT INTO orbex_pec.item_ordem_compra_gado
  (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio,
   valor_arroba, valor_pauta, forma_pagamento, situacao, aliquota_comissao, usuario_criacao, data_criacao)
SELECT 60000 + row_number() OVER (ORDER BY i.id_ordem, i.seq), i.id_ordem, i.especie, i.quantidade,
       i.peso_medio, i.valor_arroba, i.valor_pauta,
       CASE WHEN pg_temp.sorteio('fp' || i.id_ordem) < 0.35 THEN 'VI' ELSE 'PR' END, 'O', NULL,
       o.usuario, current_date + o.dia - 5 + time '09:30'
  FROM demo_item i JOIN demo_ordem o ON o.id = i.id_ordem;

-- The orders. Bought four to eight days before slaughter, shipped the day
-- before; released orders carry the release of their lots.
INSERT INTO orbex_pec.ordem_compra_gado
  (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao,
   data_compra, data_emissao, data_embarque, data_abate, data_validade,
   data_fechamento, usuario_fechamento, data_aprovacao, usuario_aprovacao, data_liberacao_fat,
   usuario, codigo_funcionario, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,
   pesar_balanca, peso_morto, funrural_livre, aliquota_icms, reducao_icms, valor_icms,
   aliquota_funrural, valor_funrural, valor_comissao, valor_total, total_pauta, cabeca,
   compra_transferencia, codigo_indice, tipo_abate, participa_programa_bonus,
   desconsidera_despesa_acessoria, rastreado, prioridade_solicitacao, id_destino_abate,
   negociacao_mercado_futuro, quantidade_caminhao, tipo_frete, km_frete, valor_total_frete,
   justificativa_cancelamento, observacao)
SELECT o.id, 'C', o.empresa, CASE o.empresa WHEN 1 THEN 1 ELSE 3 END, o.situacao,
       current_date + o.dia - pg_temp.sorteio_int('dc' || o.id, 4, 8),
       current_date + o.dia - pg_temp.sorteio_int('dc' || o.id, 4, 8),
       current_date + o.dia - 1,
       current_date + o.dia,
       current_date + o.dia + 5,
       CASE WHEN o.situacao <> 'PE' THEN current_date + o.dia - pg_temp.sorteio_int('dc' || o.id, 4, 8) + time '16:40' END,
       CASE WHEN o.situacao <> 'PE' THEN o.usuario END,
       CASE WHEN o.situacao IN ('AP', 'RE', 'AC') THEN current_date + o.dia - 3 + time '10:15' END,
       CASE WHEN o.situacao IN ('AP', 'RE', 'AC') THEN 'OPERADOR' END,
       NULL,  -- stamped with the lots' release (30_abate.sql)
       o.usuario, o.funcionario, o.assessor, o.proprietario, o.fazenda,
       1, 1, CASE WHEN o.proprietario = 232 THEN 1 ELSE 0 END,
       0, 0, 0, 0, 0,
       t.cabeca * 6.00, t.valor_total, t.total_pauta, t.cabeca,
       0, 1, 'P', 0, 0, 0, 0,
       CASE WHEN f.habilitado_ue = 1 AND pg_temp.sorteio('ue' || o.id) < 0.5 THEN 2 ELSE 1 END,
       0, ceil(t.cabeca / 20.0), CASE WHEN pg_temp.sorteio('tf' || o.id) < 0.8 THEN 'C' ELSE 'P' END,
       d.distancia_terra + d.distancia_asfalto,
       CASE WHEN pg_temp.sorteio('tf' || o.id) < 0.8
            THEN ceil(t.cabeca / 20.0) * (d.distancia_terra + d.distancia_asfalto) * 7.50 ELSE 0 END,
       CASE WHEN o.situacao = 'CA' THEN 'Pecuarista desistiu da venda: vendeu o lote para outro frigorífico.' END,
       CASE WHEN o.pj THEN 'Pecuarista emite NF-e própria.' END
  FROM demo_ordem o
  JOIN orbex_pec.propriedade_rural f ON f.id_propriedade_rural = o.fazenda
  JOIN orbex_pec.propriedade_rural_distancia d
    ON d.id_propriedade_rural = o.fazenda AND d.codigo_empresa = o.empresa
  JOIN (SELECT id_ordem, sum(quantidade) cabeca,
               round(sum(peso_medio * valor_arroba * quantidade), 2) valor_total,
               sum(quantidade * valor_pauta) total_pauta
          FROM demo_item GROUP BY id_ordem) t ON t.id_ordem = o.id;

-- ICMS of origin on the tax reference for cattle from another state; Funrural
-- on the tax reference at the farm's rate, unless the farmer pays on payroll.
UPDATE orbex_pec.ordem_compra_gado c
   SET valor_icms = CASE WHEN ci.uf <> e.uf THEN round(c.total_pauta * 12 / 100, 2) ELSE 0 END,
       valor_funrural = CASE WHEN c.funrural_livre = 1 THEN 0
                             ELSE round(c.total_pauta * f.aliquota_funrural / 100, 2) END
  FROM orbex_pec.propriedade_rural f
  JOIN orbex_fin.cep ce ON ce.cep = f.cep
  JOIN orbex_fin.cidade ci ON ci.codigo_cidade = ce.codigo_cidade,
       orbex_fis.empresa e
 WHERE f.id_propriedade_rural = c.id_propriedade_rural
   AND e.codigo_empresa = c.codigo_empresa;
