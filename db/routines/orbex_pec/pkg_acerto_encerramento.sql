-- ORBEX_PEC.PKG_ACERTO: the check the billing runs before it hands a settlement's
-- documents on. The call is recorded in LOG_CHAMADA_PACOTE like the levies'.
--
-- Stand-in rule: VALIDA_ACERTO(order) refuses, with the settlement's key, the first
-- live (not cancelled) settlement of the order that has no incoming invoice yet.
-- Does not commit.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__valida_acerto(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_acerto numeric;
BEGIN
  CALL orbex_pec.pkg_acerto__registra('valida_acerto', p_id_ordem_compra_gado::varchar);
  SELECT min(id_acerto) INTO v_acerto
    FROM orbex_pec.acerto
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
     AND coalesce(cancelado, 0) = 0
     AND sequencial_nota_entrada IS NULL;
  IF v_acerto IS NOT NULL THEN
    RAISE EXCEPTION 'O Acerto % não possui Nota de Entrada gerada.', v_acerto;
  END IF;
END $$;
