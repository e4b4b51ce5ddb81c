-- ORBEX_VEN.NOTAS_PEDIDO(order): the numbers of the order's outgoing invoices that are
-- not cancelled, in number order, separated by ", " (empty when it has none).
CREATE OR REPLACE FUNCTION orbex_ven.notas_pedido(p_sequencial_pedido numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(n.nota_saida::text, ', ' ORDER BY n.nota_saida)
    FROM orbex_mat.nota_saida n
   WHERE n.sequencial_pedido = p_sequencial_pedido
     AND n.nota_saida IS NOT NULL
     AND coalesce(n.situacao, ' ') <> 'C'
$$;
