// The 10,000-order plant of the purchase-order benchmarks: the demo plant with copies
// of one received order (items, lot, price rows, carcass weighings, truck weighings,
// receipt with its items, the lot's pens), copy g slaughtered (g - 1) / (orders per day) days before today, and the
// company's slaughter window opened to a year. Arguments: %1 copies, %2 the order
// copied, %3 orders per day.
#pragma once

namespace bench {

inline const char* const kPlantaOrdemCompra = R"SQL(
SET client_min_messages = warning;
CREATE TEMP TABLE bench_g AS SELECT g FROM generate_series(1, %1) g;
CREATE TEMP TABLE bench_lote AS
  SELECT id_lote_abate antigo, row_number() OVER (ORDER BY id_lote_abate) k
    FROM orbex_pec.lote_abate WHERE id_ordem_compra_gado = %2;

INSERT INTO orbex_pec.ordem_compra_gado
SELECT r.*
  FROM orbex_pec.ordem_compra_gado c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.ordem_compra_gado, to_jsonb(c)
         || jsonb_build_object('id_ordem_compra_gado', 2000000 + g)) r
 WHERE c.id_ordem_compra_gado = %2
 ORDER BY g;

INSERT INTO orbex_pec.item_ordem_compra_gado
SELECT r.*
  FROM (SELECT i.*, row_number() OVER (ORDER BY id_item_ordem_compra_gado) k
          FROM orbex_pec.item_ordem_compra_gado i WHERE id_ordem_compra_gado = %2) i CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.item_ordem_compra_gado, to_jsonb(i)
         || jsonb_build_object('id_item_ordem_compra_gado', 20000000 + g * 10 + i.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate
SELECT r.*
  FROM orbex_pec.lote_abate l JOIN bench_lote b ON b.antigo = l.id_lote_abate CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate, to_jsonb(l)
         || jsonb_build_object('id_lote_abate', 20000000 + g * 10 + b.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate_preco
SELECT r.*
  FROM (SELECT p.*, b.k lote, row_number() OVER (ORDER BY p.id_lote_abate_preco) k
          FROM orbex_pec.lote_abate_preco p JOIN bench_lote b ON b.antigo = p.id_lote_abate) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_preco, to_jsonb(p)
         || jsonb_build_object('id_lote_abate_preco', 2000000000 + g * 100 + p.k,
                               'id_lote_abate', 20000000 + g * 10 + p.lote)) r
 ORDER BY g;

INSERT INTO orbex_pec.carcaca_pesagem
SELECT r.*
  FROM (SELECT p.*, b.k lote, row_number() OVER (ORDER BY p.id_carcaca_pesagem) k
          FROM orbex_pec.carcaca_pesagem p JOIN bench_lote b ON b.antigo = p.id_lote_abate) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.carcaca_pesagem, to_jsonb(p)
         || jsonb_build_object('id_carcaca_pesagem', 2000000000 + g * 100 + p.k,
                               'id_lote_abate', 20000000 + g * 10 + p.lote)) r
 ORDER BY g;

INSERT INTO orbex_pec.pesagem_gado
SELECT r.*
  FROM (SELECT p.*, row_number() OVER (ORDER BY id_pesagem_gado) k
          FROM orbex_pec.pesagem_gado p WHERE id_ordem_compra_gado = %2) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.pesagem_gado, to_jsonb(p)
         || jsonb_build_object('id_pesagem_gado', 20000000 + g * 10 + p.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

INSERT INTO orbex_pec.recebimento_gado
SELECT r.*
  FROM (SELECT p.*, row_number() OVER (ORDER BY id_recebimento_gado) k
          FROM orbex_pec.recebimento_gado p WHERE id_ordem_compra_gado = %2) p CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.recebimento_gado, to_jsonb(p)
         || jsonb_build_object('id_recebimento_gado', 20000000 + g * 10 + p.k,
                               'id_ordem_compra_gado', 2000000 + g)) r
 ORDER BY g;

-- The receipt's items and the lot's pens: a lot that started without pens is one the
-- lot list leaves out.
CREATE TEMP TABLE bench_receb AS
  SELECT id_recebimento_gado antigo, row_number() OVER (ORDER BY id_recebimento_gado) k
    FROM orbex_pec.recebimento_gado WHERE id_ordem_compra_gado = %2;
CREATE TEMP TABLE bench_item AS
  SELECT i.id_item_recebimento_gado antigo, r.k receb, row_number() OVER (ORDER BY i.id_item_recebimento_gado) k
    FROM orbex_pec.item_recebimento_gado i JOIN bench_receb r ON r.antigo = i.id_recebimento_gado;

INSERT INTO orbex_pec.item_recebimento_gado
SELECT r.*
  FROM orbex_pec.item_recebimento_gado i JOIN bench_item b ON b.antigo = i.id_item_recebimento_gado CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.item_recebimento_gado, to_jsonb(i)
         || jsonb_build_object('id_item_recebimento_gado', 20000000 + g * 10 + b.k,
                               'id_recebimento_gado', 20000000 + g * 10 + b.receb)) r
 ORDER BY g;

INSERT INTO orbex_pec.lote_abate_curral
SELECT r.*
  FROM (SELECT c.*, b.k lote, it.k item, row_number() OVER (ORDER BY c.id_lote_abate_curral) k
          FROM orbex_pec.lote_abate_curral c JOIN bench_lote b ON b.antigo = c.id_lote_abate
          LEFT JOIN bench_item it ON it.antigo = c.id_item_recebimento_gado) c CROSS JOIN bench_g,
       LATERAL jsonb_populate_record(NULL::orbex_pec.lote_abate_curral, to_jsonb(c)
         || jsonb_build_object('id_lote_abate_curral', 20000000 + g * 10 + c.k,
                               'id_lote_abate', 20000000 + g * 10 + c.lote,
                               'id_item_recebimento_gado', CASE WHEN c.item IS NULL THEN NULL
                                                               ELSE 20000000 + g * 10 + c.item END)) r
 ORDER BY g;

UPDATE orbex_pec.ordem_compra_gado
   SET data_compra = data_compra - d, data_emissao = data_emissao - d, data_embarque = data_embarque - d,
       data_abate = data_abate - d
  FROM (SELECT g, ((g - 1) / %3) * INTERVAL '1 day' d FROM bench_g) s
 WHERE id_ordem_compra_gado = 2000000 + s.g;

-- A year of orders stays open to the billing: the order's save on the way to its lots
-- checks the slaughter date against the company's window around today.
UPDATE orbex_pec.parametros SET dias_limite_abate = 400;
)SQL";

}  // namespace bench
