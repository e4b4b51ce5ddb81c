-- The plant's scale weights of a lot: the order's truck weighings (net of the empty
-- trucks) shared among its lots by their carcasses, and the kilos the line's quality
-- occurrences took off the lot's carcasses.
CREATE VIEW orbex_pec.v_carcaca_pesagem_balancao AS
  SELECT l.id_lote_abate,
         coalesce(d.desconto, 0) AS desconto_quilos_lote,
         round(coalesce(b.peso, 0) * coalesce(c.carcacas, 0) / nullif(t.carcacas, 0), 3) AS balancao_lote_bruto,
         round(coalesce(b.peso, 0) * coalesce(c.carcacas, 0) / nullif(t.carcacas, 0), 3) - coalesce(d.desconto, 0)
           AS balancao_lote_liquido
    FROM orbex_pec.lote_abate l
    LEFT JOIN (SELECT id_ordem_compra_gado, sum(peso_liquido) AS peso
                 FROM orbex_pec.pesagem_gado GROUP BY id_ordem_compra_gado) b
           ON b.id_ordem_compra_gado = l.id_ordem_compra_gado
    LEFT JOIN (SELECT id_lote_abate, count(*) AS carcacas
                 FROM orbex_pec.carcaca_pesagem GROUP BY id_lote_abate) c ON c.id_lote_abate = l.id_lote_abate
    LEFT JOIN (SELECT x.id_ordem_compra_gado, count(*) AS carcacas
                 FROM orbex_pec.carcaca_pesagem w JOIN orbex_pec.lote_abate x ON x.id_lote_abate = w.id_lote_abate
                GROUP BY x.id_ordem_compra_gado) t ON t.id_ordem_compra_gado = l.id_ordem_compra_gado
    LEFT JOIN (SELECT r.id_lote_abate, sum(o.desconto_quilos) AS desconto
                 FROM orbex_pec.registro_abate r
                 JOIN orbex_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
                GROUP BY r.id_lote_abate) d ON d.id_lote_abate = l.id_lote_abate;
