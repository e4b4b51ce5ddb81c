-- The next key of a shipped box (ORBEX_VEN.SQ_ITEM_PEDIDO_LOTE), for another database
-- of the plant that moves a box into this one over a database link: every read of the
-- view through the link draws one value in the link's remote session. Read it for
-- nothing else (each read uses a value up).
CREATE OR REPLACE VIEW orbex_ven.v_sq_item_pedido_lote AS
SELECT nextval('orbex_ven.sq_item_pedido_lote')::numeric(12) AS proximo;

