-- ORBEX_FRO.DESCRICAO_EQUIPAMENTO(equipment): the fleet's description of a vehicle or
-- trailer followed by its plate ("CAMINHAO BAU - ABC 1D23"); null for a code the fleet
-- does not know.
CREATE OR REPLACE FUNCTION orbex_fro.descricao_equipamento(p_id_equipamento numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT concat_ws(' - ', e.descricao, e.placa) FROM orbex_fro.equipamento e WHERE e.id_equipamento = p_id_equipamento
$$;
