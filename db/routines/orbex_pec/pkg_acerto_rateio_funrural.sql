-- ORBEX_PEC.PKG_ACERTO.RATEIO_FUNRURAL_TRIBUTACAO(settlement): the database's
-- apportionment of the settlement's Funrural over the taxation of its invoices, run
-- after each change of its returns or invoice lines. Stand-in rule: the call is
-- recorded in LOG_CHAMADA_PACOTE (routine and settlement) and nothing else changes,
-- since none of the module's screens reads the apportionment. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__rateio_funrural_tributacao(p_id_acerto numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('rateio_funrural_tributacao', p_id_acerto::text);
END $$;
