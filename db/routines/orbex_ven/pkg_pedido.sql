-- ORBEX_VEN.PKG_PEDIDO, as far as the card checkout calls it.

-- The value the card pre-authorises for the order: its items' value (the shipped
-- weight, else the quantity, times the unit price) plus the order's pre-authorisation
-- percentage, in currency units; null for an order without items.
CREATE OR REPLACE FUNCTION orbex_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(sum(coalesce(i.valor_unitario, 0) * coalesce(nullif(i.peso_expedido, 0), i.quantidade, 0))
               * (1 + coalesce(max(p.perc_pre_autorizacao), 0) / 100), 2)
    FROM orbex_ven.pedido p
    JOIN orbex_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- The order takes the pre-authorisation percentage of its charge type.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orbex_ven.pedido p
     SET perc_pre_autorizacao = coalesce(ec.perc_pre_autorizacao, 0)
    FROM orbex_fin.especie_cobranca ec
   WHERE ec.id_especie_cobranca = p.id_especie_cobranca
     AND p.sequencial_pedido = p_sequencial_pedido;
END
$$;

-- The order's payment-link notice: one e-mail row of ORBEX.NOTIFICACAO (for the
-- table PEDIDO and the order's key) with the link's address, left for the sender.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex.notificacao (id_notificacao, data_criacao, usuario_criacao, tipo, assunto, mensagem, enviado,
                                 tabela, chave, codigo_empresa)
  SELECT nextval('orbex.sq_notificacao'), localtimestamp, coalesce(orbex.pkg_orbex__get_usuario(), current_user), 'E',
         'Link de pagamento do pedido ' || p.numero_pedido,
         'Pague o pedido ' || p.numero_pedido || ' com cartão pelo link ' || coalesce(p.url_link, ''), 0,
         'PEDIDO', p.sequencial_pedido::varchar, p.codigo_empresa
    FROM orbex_ven.pedido p
   WHERE p.sequencial_pedido = p_sequencial_pedido;
END
$$;

-- CANCELAR_NOTA_SAIDA(order, invoice, reprint): the plant's package cancels an invoice
-- of a shipping list. The stand-in refuses an invoice that is not the order's or is
-- already cancelled; it marks the invoice 'C' with the day and the user of the
-- cancellation (PKG_ORBEX.GET_USUARIO) and hands its electronic document, when it has
-- one, to PKG_NOTA_FISCAL.CANCELAR_NFE with the invoice's reason as its justification. With reprint 1 it
-- generates the invoice again for a new print: a copy with its items under new keys,
-- situation 'G', and the order's boxes bound to the old items bound to the copies.
-- It does not commit.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_pedido__cancelar_nota_saida(p_sequencial_pedido numeric, p_sequencial_nota_saida numeric,
                                                                     p_reimprimir_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota  orbex_mat.nota_saida%ROWTYPE;
  v_nova  numeric;
  v_item  record;
  v_copia numeric;
BEGIN
  SELECT * INTO v_nota FROM orbex_mat.nota_saida
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND sequencial_pedido = p_sequencial_pedido
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A nota % não pertence ao pedido %', p_sequencial_nota_saida, p_sequencial_pedido;
  END IF;
  IF v_nota.situacao = 'C' THEN
    RAISE EXCEPTION 'A nota % já está cancelada', v_nota.nota_saida;
  END IF;
  UPDATE orbex_mat.nota_saida
     SET situacao = 'C', data_cancelamento = localtimestamp(0), usuario_cancelamento = orbex.pkg_orbex__get_usuario()
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  IF v_nota.id_nota_fiscal IS NOT NULL THEN
    CALL orbex_nfe.pkg_nota_fiscal__cancelar_nfe(v_nota.id_nota_fiscal, p_reimprimir_nota, v_nota.observacoes_livros_fiscais,
                                                 localtimestamp(0), NULL, NULL, NULL);
  END IF;
  IF coalesce(p_reimprimir_nota, 0) <> 1 THEN
    RETURN;
  END IF;
  v_nova := nextval('orbex_mat.sq_nota_saida');
  INSERT INTO orbex_mat.nota_saida
  SELECT (jsonb_populate_record(NULL::orbex_mat.nota_saida,
            to_jsonb(n) || jsonb_build_object('sequencial_nota_saida', v_nova, 'situacao', 'G', 'id_nota_fiscal', NULL,
                                              'chave_acesso_nfe', NULL, 'data_cancelamento', NULL,
                                              'usuario_cancelamento', NULL, 'observacoes_livros_fiscais', NULL))).*
    FROM orbex_mat.nota_saida n WHERE n.sequencial_nota_saida = p_sequencial_nota_saida;
  FOR v_item IN SELECT * FROM orbex_ven.item_saida_produto WHERE sequencial_nota_saida = p_sequencial_nota_saida
                 ORDER BY id_item_saida_produto LOOP
    v_copia := nextval('orbex_ven.sq_item_saida_produto');
    INSERT INTO orbex_ven.item_saida_produto
    SELECT (jsonb_populate_record(NULL::orbex_ven.item_saida_produto,
              to_jsonb(v_item) || jsonb_build_object('id_item_saida_produto', v_copia, 'sequencial_nota_saida', v_nova))).*;
    UPDATE orbex_ven.item_pedido_lote SET id_item_saida_produto = v_copia
     WHERE id_item_saida_produto = v_item.id_item_saida_produto;
  END LOOP;
END
$$;
