-- ORBEX_FIS.PKG_CTE, as far as the console of electronic documents calls it.
--
-- DESCRICAO_SITUACAO(situation) and DESCRICAO_FORMA_EMISSAO(form): the words the
-- lists show. CANCELAR_CTE(bill, date, situation), DESFATURAR_CTE(trip, bill) and
-- DESFATURAR_CTE_ROMANEIO(shipping list, bill): the plant's package undoes the
-- bill's receivables and trip links; the stand-in records each call in
-- ORBEX_FIS.PKG_CTE_CHAMADA, and a cancellation leaves the bill in the situation it was
-- given ('C' cancelled, 'G' denied). GERAR_NOTA_ENTRADA_CARTA_FRETE(bill): the plant's
-- package writes the incoming invoice of the bill's freight letter; the stand-in
-- records the call.

CREATE OR REPLACE FUNCTION orbex_fis.pkg_cte__descricao_situacao(p_situacao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Rejeitada'
                         ELSE p_situacao END
$$;

CREATE OR REPLACE FUNCTION orbex_fis.pkg_cte__descricao_forma_emissao(p_forma numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 5 THEN 'FS-DA' WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP'
                      ELSE p_forma::text END
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_cte__cancelar_cte(p_id_cte numeric, p_data timestamp, p_situacao varchar)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_fis.cte WHERE id_cte = p_id_cte) THEN
    RAISE EXCEPTION 'CTe % não encontrado', p_id_cte;
  END IF;
  INSERT INTO orbex_fis.pkg_cte_chamada (rotina, id_cte, data, situacao, usuario)
  VALUES ('CANCELAR_CTE', p_id_cte, p_data, p_situacao, orbex.pkg_orbex__get_usuario());
  UPDATE orbex_fis.cte SET situacao = p_situacao WHERE id_cte = p_id_cte;
END
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_cte__desfaturar_cte(p_id_cte_viagem numeric, p_id_cte numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_fis.pkg_cte_chamada (rotina, id_cte, id_cte_viagem, usuario)
  VALUES ('DESFATURAR_CTE', p_id_cte, p_id_cte_viagem, orbex.pkg_orbex__get_usuario());
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_cte__desfaturar_cte_romaneio(p_sequencial_romaneio numeric, p_id_cte numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_fis.pkg_cte_chamada (rotina, id_cte, id_cte_viagem, usuario)
  VALUES ('DESFATURAR_CTE_ROMANEIO', p_id_cte, p_sequencial_romaneio, orbex.pkg_orbex__get_usuario());
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_fis.pkg_cte_chamada (rotina, id_cte, usuario)
  VALUES ('GERAR_NOTA_ENTRADA_CARTA_FRETE', p_id_cte, orbex.pkg_orbex__get_usuario());
$$;
