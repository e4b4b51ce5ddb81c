-- ORBEX_FIS.PKG_TRIBUTACAO_SAIDA: the tax lines of an outgoing invoice.
--
-- Stand-in rule of GERA_TRIBUTACAO_DEVOLUCAO_GADO(invoice), for the return invoice of
-- a cattle settlement: the invoice's generated tax lines (ORIGEM 'A') are replaced by
-- one ICMS line (tax type 1) per nature of operation and ICMS rate of its items, over
-- the sum of their values: taxed (1) with the tax rounded to cents when the rate is
-- above 0, "other" (3) with no tax otherwise. Lines typed by hand stay. It does not
-- commit.
CREATE OR REPLACE PROCEDURE orbex_fis.pkg_tributacao_saida__gera_tributacao_devolucao_gado(
  p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND origem = 'A';
  INSERT INTO orbex_fis.tributacao_saida
    (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, valor_imposto, imposto_debitado, origem)
  SELECT nextval('orbex_fis.sq_tributacao_saida'), p_sequencial_nota_saida, 1, 1,
         CASE WHEN g.aliquota > 0 THEN 1 ELSE 3 END, g.natureza, g.base, g.aliquota,
         round(g.base * g.aliquota / 100, 2), round(g.base * g.aliquota / 100, 2), 'A'
    FROM (SELECT i.codigo_natureza_operacao natureza, coalesce(i.icms, 0) aliquota, sum(i.valor_total) base
            FROM orbex_mat.item_nota_servico i
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida
           GROUP BY i.codigo_natureza_operacao, coalesce(i.icms, 0)) g
   ORDER BY g.natureza, g.aliquota;
END $$;

-- Stand-in rule of GERA_TRIBUTACAO_NOTA_AVULSA(invoice), for a manual outgoing
-- invoice: its generated tax lines (ORIGEM 'A') are replaced, per nature of operation
-- and rate of its items, by one line of each tax the items carry, over the sums of the
-- bases and values the item editor stored on them: ICMS (type 1) always, taxed (1)
-- when the rate is above 0, "other" (3) otherwise; IPI (2), PIS (3) and COFINS (4)
-- where the rate is above 0, taxed; ICMS ST (11) where the item carries an ST value,
-- as substitution (5); and, on a service invoice (its category's
-- NOTA_SERVICO_ELETRONICA 1), ISS (8) where the rate is above 0, taxed. Lines typed by
-- hand stay. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_fis.pkg_tributacao_saida__gera_tributacao_nota_avulsa(
  p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_servico boolean;
BEGIN
  SELECT coalesce(cp.nota_servico_eletronica, 0) = 1 INTO v_servico
    FROM orbex_mat.nota_saida ns
    LEFT JOIN orbex_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
   WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida;
  DELETE FROM orbex_fis.tributacao_saida
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND origem = 'A';
  INSERT INTO orbex_fis.tributacao_saida
    (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, valor_imposto, imposto_debitado, origem)
  SELECT nextval('orbex_fis.sq_tributacao_saida'), p_sequencial_nota_saida, g.tipo, g.tipo,
         CASE WHEN g.tipo = 11 THEN 5 WHEN g.aliquota > 0 THEN 1 ELSE 3 END,
         g.natureza, g.base, g.aliquota, g.valor, g.valor, 'A'
    FROM (SELECT t.tipo, i.codigo_natureza_operacao natureza, t.aliquota,
                 sum(coalesce(t.base, 0)) base, sum(coalesce(t.valor, 0)) valor
            FROM orbex_mat.item_nota_servico i
           CROSS JOIN LATERAL (VALUES (1, coalesce(i.icms, 0), i.base_calculo_icms, i.valor_icms_nfe, true),
                                      (2, i.ipi, i.base_calculo_ipi, i.ipi_valor, i.ipi > 0),
                                      (3, i.aliquota_percentual_pis, i.base_calculo_pis, i.valor_pis_nfe,
                                       i.aliquota_percentual_pis > 0),
                                      (4, i.aliquota_percentual_cofins, i.base_calculo_cofins, i.valor_cofins_nfe,
                                       i.aliquota_percentual_cofins > 0),
                                      (11, coalesce(i.aliquota_icms_st, 0), i.base_calculo_icms_st, i.valor_icms_st,
                                       i.valor_icms_st > 0),
                                      (8, i.iss, i.base_calculo_iss, i.valor_iss, v_servico AND i.iss > 0))
                 t (tipo, aliquota, base, valor, incide)
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida AND t.incide
           GROUP BY t.tipo, i.codigo_natureza_operacao, t.aliquota) g
   ORDER BY g.tipo, g.natureza, g.aliquota;
END $$;
