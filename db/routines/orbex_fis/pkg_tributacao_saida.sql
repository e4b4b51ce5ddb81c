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
