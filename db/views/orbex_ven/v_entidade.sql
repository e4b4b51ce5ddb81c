-- The entity register as the search dialogs read it.
CREATE OR REPLACE VIEW orbex_ven.v_entidade AS
SELECT e.* FROM orbex_ven.entidade e;
