-- ORBEX_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(client, company, order): the value of the
-- client's orders of the company that are not yet invoiced nor cancelled (situation
-- other than 'F', 'C' and 'R'), the given order left out: what the client's credit
-- already has to carry besides its open titles.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente numeric, p_codigo_empresa numeric,
                                                                    p_sequencial_pedido numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(round(CASE WHEN i.tipo_unidade_medida = 'U'
                                 THEN coalesce(i.quantidade, 0) * coalesce(pr.peso_liquido, 0) * coalesce(i.valor_unitario, 0)
                                 ELSE coalesce(i.quantidade, 0) * coalesce(i.valor_unitario, 0) END, 2)), 0)
    FROM orbex_ven.pedido p
    JOIN orbex_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
    JOIN orbex_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE p.codigo_cliente = p_codigo_cliente
     AND p.codigo_empresa = p_codigo_empresa
     AND p.sequencial_pedido <> coalesce(p_sequencial_pedido, -1)
     AND coalesce(p.situacao, 'A') NOT IN ('F', 'C', 'R')
$$;
