-- ORBEX_MAT.V_ALMOXARIFADO: the active warehouses.
CREATE VIEW orbex_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, descricao, codigo_empresa, terceiros, id_entidade_relacionada
    FROM orbex_mat.almoxarifado
   WHERE NVL(ativo, 1) = 1;
