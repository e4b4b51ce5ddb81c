-- ORBEX_VEN.PKG_SUPPLIER_PAY, the plant's door to the B2B payment service Supplier
-- Pay, as far as the console calls it: REVALIDARPREAUTORIZACAO, ENVIARFATURAMENTO,
-- SOLICITARBOLETOS and CANCELARFATURAMENTO, each for one note. The stand-in does what
-- the console relies on: a call either completes, recorded in
-- ORBEX_VEN.SUPPLIER_PAY_CHAMADA, or raises a database error, the one a row of
-- ORBEX_VEN.SUPPLIER_PAY_RECUSA gives for that routine and note. What the service does
-- inside is not played.

CREATE OR REPLACE PROCEDURE orbex_ven.pkg_supplier_pay__chamada(p_rotina varchar, p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_nfe.nota_fiscal n WHERE n.id_nota_fiscal = p_id_nota_fiscal) THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
  END IF;
  SELECT r.mensagem INTO v_mensagem FROM orbex_ven.supplier_pay_recusa r
   WHERE r.rotina = p_rotina AND r.id_nota_fiscal = p_id_nota_fiscal;
  IF FOUND THEN
    RAISE EXCEPTION '%', v_mensagem;
  END IF;
  INSERT INTO orbex_ven.supplier_pay_chamada (rotina, id_nota_fiscal, usuario)
  VALUES (p_rotina, p_id_nota_fiscal, orbex.pkg_orbex__get_usuario());
END
$$;

CREATE OR REPLACE PROCEDURE orbex_ven.pkg_supplier_pay__revalidarpreautorizacao(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_ven.pkg_supplier_pay__chamada('REVALIDARPREAUTORIZACAO', p_id_nota_fiscal);
END
$$;

CREATE OR REPLACE PROCEDURE orbex_ven.pkg_supplier_pay__enviarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_ven.pkg_supplier_pay__chamada('ENVIARFATURAMENTO', p_id_nota_fiscal);
END
$$;

CREATE OR REPLACE PROCEDURE orbex_ven.pkg_supplier_pay__solicitarboletos(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_ven.pkg_supplier_pay__chamada('SOLICITARBOLETOS', p_id_nota_fiscal);
END
$$;

CREATE OR REPLACE PROCEDURE orbex_ven.pkg_supplier_pay__cancelarfaturamento(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_ven.pkg_supplier_pay__chamada('CANCELARFATURAMENTO', p_id_nota_fiscal);
END
$$;
