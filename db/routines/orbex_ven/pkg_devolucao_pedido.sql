-- ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO(return, instruction): records that
-- the goods return gave the instruction; a second call for the same pair changes
-- nothing. Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_devolucao_pedido__relaciona_instrucao(p_id_devolucao numeric,
                                                                               p_sequencial_instrucao_receber numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_ven.devolucao_pedido_instrucao (id_devolucao, sequencial_instrucao_receber)
  VALUES (p_id_devolucao, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING
$$;

-- ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO(order, invoice, reason, type, rebate
-- order, out id): registers a goods return of the order and gives its id. The order
-- must exist; a rebate order (type 'O') must exist too. Runs in the caller's
-- transaction, holding the returned order's row.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_devolucao_pedido__inclui_devolucao(
  p_sequencial_pedido numeric, p_sequencial_nota_saida numeric, p_codigo_motivo_devolucao numeric,
  p_tipo_devolucao varchar, p_sequencial_pedido_abatimento numeric, OUT p_id_devolucao_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  -- The returned order is held until the caller's transaction ends: two workstations
  -- registering returns of one order update its items one after the other.
  PERFORM 1 FROM orbex_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pedido % não encontrado para a devolução.', p_sequencial_pedido;
  END IF;
  IF p_sequencial_pedido_abatimento IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM orbex_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido_abatimento) THEN
    RAISE EXCEPTION 'Pedido de abatimento % não encontrado.', p_sequencial_pedido_abatimento;
  END IF;
  INSERT INTO orbex_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida,
                                          codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento, usuario)
  VALUES (nextval('orbex_ven.sq_devolucao_pedido'), p_sequencial_pedido, p_sequencial_nota_saida,
          p_codigo_motivo_devolucao, p_tipo_devolucao, p_sequencial_pedido_abatimento, upper(session_user::text))
  RETURNING id_devolucao_pedido INTO p_id_devolucao_pedido;
END $$;

-- ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO(return, order, reason, product, type,
-- discount, quantity returned, rebate order): the returned order's item of the product
-- takes the returned quantity (added to what earlier returns gave back), the return's
-- discount, reason and type. The return must be the order's; an order without an item
-- of the product is refused. Runs in the caller's transaction.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_devolucao_pedido__atualiza_pedido(
  id_devolucao_pedido numeric, sequencial_pedido numeric, codigo_motivo_devolucao numeric, sequencial_produto numeric,
  tipo_devolucao varchar, desconto numeric, quantidade_devolvida numeric, sequencial_pedido_abatimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_linhas integer;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_ven.devolucao_pedido d
                  WHERE d.id_devolucao_pedido = pkg_devolucao_pedido__atualiza_pedido.id_devolucao_pedido
                    AND d.sequencial_pedido = pkg_devolucao_pedido__atualiza_pedido.sequencial_pedido) THEN
    RAISE EXCEPTION 'Devolução % não pertence ao pedido %.', id_devolucao_pedido, sequencial_pedido;
  END IF;
  UPDATE orbex_ven.item_pedido i
     SET quantidade_devolvida    = coalesce(i.quantidade_devolvida, 0) + coalesce(pkg_devolucao_pedido__atualiza_pedido.quantidade_devolvida, 0),
         desconto                = coalesce(pkg_devolucao_pedido__atualiza_pedido.desconto, 0),
         codigo_motivo_devolucao = pkg_devolucao_pedido__atualiza_pedido.codigo_motivo_devolucao,
         tipo_devolucao          = pkg_devolucao_pedido__atualiza_pedido.tipo_devolucao
   WHERE i.sequencial_pedido = pkg_devolucao_pedido__atualiza_pedido.sequencial_pedido
     AND i.sequencial_produto = pkg_devolucao_pedido__atualiza_pedido.sequencial_produto;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas = 0 THEN
    RAISE EXCEPTION 'O pedido % não tem item do produto %.', sequencial_pedido, sequencial_produto;
  END IF;
END $$;
