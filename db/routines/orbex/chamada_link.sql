-- The routines a database link may run here (see db/tables/orbex/chamada_link.sql):
-- the recalculation of an order item from its boxes, the reception consistency of a
-- box, and the replication mode of the session. Any other name is refused.
CREATE OR REPLACE FUNCTION orbex.chamada_link__executa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  CASE upper(NEW.rotina)
    WHEN 'ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO' THEN
      CALL orbex_ven.pkg_item_pedido_lote__atualiza_item_pedido(NEW.parametro);
    WHEN 'ORBEX_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO' THEN
      CALL orbex_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(NEW.parametro);
    WHEN 'ORBEX.PKG_RPL.ENABLE_REPLICATION_MODE' THEN
      CALL orbex.pkg_rpl__enable_replication_mode();
    WHEN 'ORBEX.PKG_RPL.DISABLE_REPLICATION_MODE' THEN
      CALL orbex.pkg_rpl__disable_replication_mode();
    ELSE
      RAISE EXCEPTION 'A rotina "%" não pode ser chamada por um link de banco de dados.', NEW.rotina;
  END CASE;
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS chamada_link_executa ON orbex.chamada_link;
CREATE TRIGGER chamada_link_executa BEFORE INSERT ON orbex.chamada_link
  FOR EACH ROW EXECUTE FUNCTION orbex.chamada_link__executa();
