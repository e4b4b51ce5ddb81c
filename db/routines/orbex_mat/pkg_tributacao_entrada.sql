-- ORBEX_MAT.PKG_TRIBUTACAO_ENTRADA: the taxes of incoming invoices, as far as the
-- billing calls them.

-- DESFAZ_CALCULO_IRRF_CSLL(invoice): undoes the IRRF and CSLL calculated for the
-- invoice (its TRIBUTACAO_ENTRADA rows of tax types 5 and 11). Nothing happens
-- for an invoice without them, or a null key.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_tributacao_entrada__desfaz_calculo_irrf_csll(p_sequencial_nota_entrada numeric)
LANGUAGE sql AS $$
  DELETE FROM orbex_mat.tributacao_entrada
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
     AND tipo_imposto IN (5, 11)
$$;
