-- ORBEX_FIS.V_TIPO_CONTAINER: the container types an outgoing invoice's container may
-- take (the ISO size and type codes the plant ships in), as the container editor lists
-- them: CODIGO and DESCRICAO.
CREATE VIEW orbex_fis.v_tipo_container AS
  SELECT t.codigo, t.descricao
    FROM (VALUES ('20DC', '20'' Dry Container'), ('40DC', '40'' Dry Container'), ('40HC', '40'' High Cube'),
                 ('20RF', '20'' Reefer'), ('40RF', '40'' Reefer'), ('40RH', '40'' High Cube Reefer')) t (codigo, descricao);
