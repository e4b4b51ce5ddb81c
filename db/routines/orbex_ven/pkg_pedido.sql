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
