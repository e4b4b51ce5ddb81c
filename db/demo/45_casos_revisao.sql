-- Demo plant: orders of company 2 (Rio Verde, GO) slaughtered twelve days ago, a
-- day of their own, each one the case that tells two readings of a rule of the
-- billing main window apart. Values are round numbers so that the expected totals
-- can be worked out by hand:
--
--   24901  released, priced, producer invoice, one open settlement with its lot:
--          gross 100,000.00 + Funrural 1,500.00 + Fundepec 250.00 + Fundeinfra
--          500.00 = "Valor Total Acerto" 102,250.00; 20 oxen x 20.00 @ x 300.00 =
--          "Valor Total Compra" 120,000.00; emitted at 23:30 five days before
--          the slaughter (the last minutes of an emission window)
--   24902  priced, producer invoice, NOT released for billing: in the totals (the
--          totals count priced orders, released or not), not in the list;
--          10 oxen x 19.50 @ x 300.00 = 58,500.00
--   24903  released, producer invoice, its lot NOT priced: in the list, not in the
--          totals; emitted at midnight four days before the slaughter (the day
--          after that emission window)
--   24904  a settlement with its lot, no net value yet; the lot is released and has
--          its pen: one lot counted, drawn blue
--   24905  the same, but the lot has no pen: no lot counted, drawn black
--   24906  the same, the lot has its pen but is not released: black
--   24907  a settlement with a net value of 5,000.00 whose lot has no pen: blue
-- 24904 .. 24907 are not priced, so the day's totals are those of 24901 and 24902:
-- 2 orders, 30 oxen, purchase 178,500.00, settlements 102,250.00.

CREATE TEMP TABLE revisao_ordem (
  id          numeric,
  fazenda     numeric,
  proprietario numeric,
  quantidade  numeric,
  peso_medio  numeric,
  valor_arroba numeric,
  liberada    boolean,
  precificada boolean,
  lote_liberado boolean,
  curral      boolean,
  emissao     timestamp,
  acerto      boolean,
  valor_bruto numeric,
  valor_funrural numeric,
  valor_fundepec numeric,
  valor_fundeinfra numeric,
  valor_liquido numeric
) ON COMMIT DROP;

INSERT INTO revisao_ordem VALUES
  (24901, 313, 213, 20, 20.00, 300.00, true,  true,  true,  true,  current_date - 17 + time '23:30', true,
   100000.00, 1500.00, 250.00, 500.00, 97750.00),
  (24902, 314, 214, 10, 19.50, 300.00, false, true,  false, true,  current_date - 20, false, 0, 0, 0, 0, 0),
  (24903, 315, 215, 12, 20.00, 290.00, true,  false, true,  true,  current_date - 16, false, 0, 0, 0, 0, 0),
  (24904, 334, 234, 10, 20.00, 300.00, true,  false, true,  true,  current_date - 20, true,  0, 0, 0, 0, 0),
  (24905, 313, 213, 10, 20.00, 300.00, true,  false, true,  false, current_date - 20, true,  0, 0, 0, 0, 0),
  (24906, 314, 214, 10, 20.00, 300.00, true,  false, false, true,  current_date - 20, true,  0, 0, 0, 0, 0),
  (24907, 315, 215, 10, 20.00, 300.00, true,  false, true,  false, current_date - 20, true,  0, 0, 0, 0, 5000.00);

INSERT INTO orbex_pec.ordem_compra_gado
  (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao,
   data_compra, data_emissao, data_embarque, data_abate, data_validade,
   data_fechamento, usuario_fechamento, data_aprovacao, usuario_aprovacao, data_liberacao_fat,
   usuario, codigo_funcionario, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,
   pesar_balanca, peso_morto, funrural_livre, valor_total, cabeca, quantidade_caminhao, tipo_frete)
SELECT o.id, 'C', 2, 3, 'RE',
       current_date - 18, o.emissao, current_date - 13, current_date - 12, current_date - 7,
       current_date - 18 + time '16:40', 'RPAIVA', current_date - 15 + time '10:15', 'OPERADOR',
       CASE WHEN o.liberada THEN current_date - 12 + time '13:30' END,
       'RPAIVA', 3, 104, o.proprietario, o.fazenda,
       1, 1, 0, round(o.quantidade * o.peso_medio * o.valor_arroba, 2), o.quantidade, 1, 'C'
  FROM revisao_ordem o;

INSERT INTO orbex_pec.item_ordem_compra_gado
  (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba,
   situacao, usuario_criacao, data_criacao)
SELECT 69000 + o.id - 24900, o.id, 1, o.quantidade, o.peso_medio, o.valor_arroba, 'O', 'RPAIVA',
       current_date - 18 + time '09:30'
  FROM revisao_ordem o;

INSERT INTO orbex_pec.lote_abate
  (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, data_fim, situacao_lote,
   integral, data_liberacao_fat, usuario_liberacao_fat)
SELECT 79000 + o.id - 24900, o.id, o.id - 24900, o.id - 24900, current_date - 12,
       current_date - 12 + time '06:00', current_date - 12 + time '07:00', 'C', 1,
       CASE WHEN o.lote_liberado THEN current_date - 12 + time '13:30' END,
       CASE WHEN o.lote_liberado THEN 'OPERADOR' END
  FROM revisao_ordem o;

INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_curral, quantidade)
SELECT 89000 + o.id - 24900, 79000 + o.id - 24900, 201, o.quantidade
  FROM revisao_ordem o WHERE o.curral;

-- One price row per lot; the unpriced lots have theirs still empty.
INSERT INTO orbex_pec.lote_abate_preco
  (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado, id_especie_gado_nota, especie_pauta,
   quantidade, quantidade_acerto, peso, desconto, desconto_peso, peso_liquido, valor_unitario_original,
   valor_unitario)
SELECT 99000 + o.id - 24900, 79000 + o.id - 24900, 'M', 1,
       CASE WHEN o.precificada THEN 1 END, 1, o.quantidade, o.quantidade,
       o.quantidade * o.peso_medio * 15, 0, 0, o.quantidade * o.peso_medio * 15, o.valor_arroba,
       CASE WHEN o.precificada THEN o.valor_arroba END
  FROM revisao_ordem o;

INSERT INTO orbex_pec.nota_fiscal_produtor
  (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade,
   numero_nota_fiscal_produtor, serie, especie, modelo_documento_fiscal, data_emissao, data_entrada,
   quantidade, valor_total, complemento, usuario, data_cadastro)
SELECT 39000 + o.id - 24900, o.id, o.fazenda, o.proprietario, 7000 + o.id - 24900, 'U', 'NFP', 4,
       current_date - 13 + time '07:00', current_date - 13 + time '18:30', o.quantidade,
       round(o.quantidade * o.peso_medio * o.valor_arroba, 2), 0, 'OPERADOR', current_date - 13 + time '18:30'
  FROM revisao_ordem o;

INSERT INTO orbex_pec.acerto
  (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, situacao_acerto, encerrado, cancelado,
   sequencial_categoria_entrada, id_nota_fiscal_produtor, devolucao_financeira,
   valor_bruto, valor_funrural, valor_fundepec, valor_fundeinfra, valor_liquido)
SELECT 45900 + o.id - 24900, o.id, current_date - 11, 'OPERADOR', o.fazenda, 'C', 0, 0,
       1, 39000 + o.id - 24900, 'OC',
       o.valor_bruto, o.valor_funrural, o.valor_fundepec, o.valor_fundeinfra, o.valor_liquido
  FROM revisao_ordem o WHERE o.acerto;

INSERT INTO orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)
SELECT 45950 + o.id - 24900, 45900 + o.id - 24900, 79000 + o.id - 24900
  FROM revisao_ordem o WHERE o.acerto;
