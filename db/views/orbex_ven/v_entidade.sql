-- ORBEX_VEN.V_ENTIDADE: the entity register as the searches list it.
CREATE VIEW orbex_ven.v_entidade AS
  SELECT * FROM orbex_ven.entidade;
