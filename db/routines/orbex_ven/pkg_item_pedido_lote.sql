-- ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE, as far as the shipped-box transfer calls it.
--
-- ATUALIZA_ITEM_PEDIDO(item): the item's shipped quantity and weight are the sums of
-- its boxes (ITEM_PEDIDO_LOTE); an item without boxes is no longer shipped.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE sql AS $$
  UPDATE orbex_ven.item_pedido i
     SET quantidade_expedida = coalesce(c.quantidade, 0),
         peso_expedido = coalesce(c.peso, 0),
         expedido = CASE WHEN c.caixas > 0 THEN 1 ELSE 0 END
    FROM (SELECT sum(l.quantidade) quantidade, sum(l.peso) peso, count(*) caixas
            FROM orbex_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = p_sequencial_item_pedido) c
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido;
$$;

-- ATUALIZA_CONSIST_ITEM_RECEPCAO(box): the plant's package re-reads the reception
-- consistency of the box's new order; the stand-in keeps no consistency beyond the
-- rows that the transfer deletes itself, so it only checks that the box exists.
CREATE OR REPLACE PROCEDURE orbex_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(p_id_item_pedido_lote numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_ven.item_pedido_lote WHERE id_item_pedido_lote = p_id_item_pedido_lote) THEN
    RAISE EXCEPTION 'Caixa % não encontrada', p_id_item_pedido_lote;
  END IF;
END
$$;

-- VOLUMES(order item): the volumes an order item ships in, as the delivery order
-- prints them: the number of its boxes and, when the product has one, its packaging
-- ("12 CAIXA"); null for an item without boxes.
CREATE OR REPLACE FUNCTION orbex_ven.pkg_item_pedido_lote__volumes(p_sequencial_item_pedido numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN count(l.id_item_pedido_lote) = 0 THEN NULL
              ELSE trim(count(l.id_item_pedido_lote)::varchar || ' ' || coalesce(upper(max(e.descricao)), '')) END::varchar
    FROM orbex_ven.item_pedido i
    JOIN orbex_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN orbex_ven.embalagem e ON e.codigo_embalagem = p.codigo_embalagem
    LEFT JOIN orbex_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido
$$;
