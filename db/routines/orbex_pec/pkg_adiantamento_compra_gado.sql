-- ORBEX_PEC.PKG_ADIANTAMENTO_COMPRA_GADO: the advances of a cattle purchase order.

-- VALOR_ADIANTAMENTO_ICMS(order): the ICMS of the purchase still to be advanced: the
-- ICMS of the order's producer invoices less what the order's "ICMS COMPRA" advances
-- already paid, never below zero; 0 for an order without producer invoices.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_adiantamento_compra_gado__valor_adiantamento_icms(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT GREATEST(COALESCE((SELECT SUM(n.valor_icms) FROM orbex_pec.nota_fiscal_produtor n
                             WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)
                - COALESCE((SELECT SUM(a.valor) FROM orbex_pec.adiantamento_compra_gado a
                             WHERE a.id_ordem_compra_gado = p_id_ordem_compra_gado AND a.tipo = 'ICMS COMPRA'), 0), 0)::numeric
$$;
