-- ORBEX_MAT.PKG_TRIBUTACAO_ENTRADA: the tax lines of an incoming invoice.
--
-- Stand-in rules, simple enough for a test to predict every line:
-- * The ICMS/IPI generation (GERA_TRIB_GADO_AVULSA for described items,
--   GERA_TRIBUTACAO_FATURAMENTO for species items) replaces the generated ICMS and
--   IPI lines (ORIGEM 'A') by one ICMS line per ICMS rate of the lines: a rate above 0
--   gives a "Tributado" line over the lines' values less their ICMS reduction, a rate
--   of 0 an "Outras" line over their values; and one IPI "Tributado" line per IPI rate
--   above 0 of the described items. The nature is the company's nature within or out
--   of its state (ORBEX_PEC.PARAMETROS), by the state of the invoice's rural property
--   or else the invoice's own state. Lines typed by hand stay.
-- * CALCULA_OUTROS_IMPOSTOS replaces the computed other taxes (IMPOSTO_CALCULADO 1)
--   by one line per tax type of the company's rate table
--   (ORBEX_MAT.ALIQUOTA_IMPOSTO_ENTRADA) other than ICMS and IPI, over the value of
--   the invoice's lines.
-- * GERA_TRIBUTACAO_URUGUAI writes those same rates as lines of ORIGEM 'U' (all tax
--   types), replacing earlier ones.
-- None of them commits: the caller's block ends with the commit.

CREATE OR REPLACE FUNCTION orbex_mat.pkg_tributacao_entrada__natureza(p_nota numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(trim(ci.uf), trim(ne.uf), e.uf) <> e.uf
              THEN p.natureza_fora_estado ELSE p.natureza_dentro_estado END
    FROM orbex_mat.nota_entrada ne
    JOIN orbex_fis.empresa e ON e.codigo_empresa = ne.codigo_empresa
    LEFT JOIN orbex_pec.parametros p ON p.codigo_empresa = ne.codigo_empresa
    LEFT JOIN orbex_pec.propriedade_rural pr ON pr.id_propriedade_rural = ne.id_propriedade_rural
    LEFT JOIN orbex_fin.cep cep ON cep.cep = pr.cep
    LEFT JOIN orbex_fin.cidade ci ON ci.codigo_cidade = cep.codigo_cidade
   WHERE ne.sequencial_nota_entrada = p_nota
$$;

CREATE OR REPLACE FUNCTION orbex_mat.pkg_tributacao_entrada__valor_itens(p_nota numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(valor_total_item) FROM orbex_pec.item_descricao_nota WHERE sequencial_nota_entrada = p_nota), 0)
       + coalesce((SELECT sum(valor_total) FROM orbex_pec.item_especie_nota WHERE sequencial_nota_entrada = p_nota), 0)
$$;

CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__gera_trib_gado_avulsa(
  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_natureza numeric := orbex_mat.pkg_tributacao_entrada__natureza(p_sequencial_nota_entrada);
BEGIN
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
     AND codigo_tipo_imposto IN (1, 2) AND origem = 'A';
  INSERT INTO orbex_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
  SELECT nextval('orbex_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, 1,
         CASE WHEN g.aliquota > 0 THEN 1 ELSE 3 END, v_natureza, g.base, g.aliquota,
         round(g.base * g.aliquota / 100, 2), 'A', 0
    FROM (SELECT coalesce(aliquota_icms, 0) aliquota,
                 sum(CASE WHEN coalesce(aliquota_icms, 0) > 0
                          THEN valor_total_item * (1 - coalesce(reducao_icms, 0) / 100)
                          ELSE valor_total_item END) base
            FROM orbex_pec.item_descricao_nota
           WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY coalesce(aliquota_icms, 0)) g
   ORDER BY g.aliquota;
  INSERT INTO orbex_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
  SELECT nextval('orbex_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, 2, 1, v_natureza,
         g.base, g.aliquota, round(g.base * g.aliquota / 100, 2), 'A', 0
    FROM (SELECT aliquota_ipi aliquota, sum(valor_total_item) base
            FROM orbex_pec.item_descricao_nota
           WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND coalesce(aliquota_ipi, 0) > 0
           GROUP BY aliquota_ipi) g
   ORDER BY g.aliquota;
END $$;

CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(
  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric, p_automatica numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_natureza numeric := orbex_mat.pkg_tributacao_entrada__natureza(p_sequencial_nota_entrada);
BEGIN
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
     AND codigo_tipo_imposto IN (1, 2) AND origem = 'A';
  INSERT INTO orbex_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
  SELECT nextval('orbex_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, 1,
         CASE WHEN g.aliquota > 0 THEN 1 ELSE 3 END, v_natureza, g.base, g.aliquota,
         round(g.base * g.aliquota / 100, 2), 'A', 0
    FROM (SELECT coalesce(aliquota_icms, 0) aliquota,
                 sum(CASE WHEN coalesce(aliquota_icms, 0) > 0
                          THEN valor_total * (1 - coalesce(reducao_base_icms, 0) / 100)
                          ELSE valor_total END) base
            FROM orbex_pec.item_especie_nota
           WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
           GROUP BY coalesce(aliquota_icms, 0)) g
   ORDER BY g.aliquota;
END $$;

CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__calcula_outros_impostos(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_base numeric := orbex_mat.pkg_tributacao_entrada__valor_itens(p_sequencial_nota_entrada);
BEGIN
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND imposto_calculado = 1;
  INSERT INTO orbex_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
  SELECT nextval('orbex_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, a.codigo_tipo_imposto, 1,
         v_base, a.aliquota, round(v_base * a.aliquota / 100, 2), 'A', 1
    FROM orbex_mat.nota_entrada ne
    JOIN orbex_mat.aliquota_imposto_entrada a ON a.codigo_empresa = ne.codigo_empresa
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND a.codigo_tipo_imposto NOT IN (1, 2)
   ORDER BY a.codigo_tipo_imposto;
END $$;

CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__gera_tributacao_uruguai(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_base numeric := orbex_mat.pkg_tributacao_entrada__valor_itens(p_sequencial_nota_entrada);
BEGIN
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada AND origem = 'U';
  INSERT INTO orbex_mat.tributacao_entrada
    (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
     base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
  SELECT nextval('orbex_mat.sq_tributacao_entrada'), p_sequencial_nota_entrada, a.codigo_tipo_imposto, 1,
         v_base, a.aliquota, round(v_base * a.aliquota / 100, 2), 'U', 0
    FROM orbex_mat.nota_entrada ne
    JOIN orbex_mat.aliquota_imposto_entrada a ON a.codigo_empresa = ne.codigo_empresa
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota_entrada
   ORDER BY a.codigo_tipo_imposto;
END $$;

-- DESFAZ_CALCULO_IRRF_CSLL(invoice): undoes the IRRF and CSLL calculated for the
-- invoice (its lines of tax types 5 and 11). Nothing happens for an invoice without
-- them, or a null key.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__desfaz_calculo_irrf_csll(p_sequencial_nota_entrada numeric)
LANGUAGE sql AS $$
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
     AND codigo_tipo_imposto IN (5, 11)
$$;

-- GERA_TRIBUTACAO_FATURAMENTO(invoice, company): the settlement's call, without the
-- automatic-invoice flag; the same lines as the call with it.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(
  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric)
LANGUAGE sql AS $$
  CALL orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(p_sequencial_nota_entrada, p_codigo_empresa, 1)
$$;
