-- ORBEX_MAT.PKG_ORDEM_COMPRA_ENTREGUE.

-- CONCATENA_ORDEM_COMPRA(invoice): the numbers of the purchase orders the invoice
-- delivered, each once, in ascending order, separated by ", "; null when none.
CREATE OR REPLACE FUNCTION orbex_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.numero_ordem_compra::text, ', ' ORDER BY o.numero_ordem_compra)
    FROM (SELECT DISTINCT e.numero_ordem_compra FROM orbex_mat.ordem_compra_entregue e
           WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada) o
$$;
