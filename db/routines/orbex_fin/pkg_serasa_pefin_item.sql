-- ORBEX_FIN.PKG_SERASA_PEFIN_ITEM: the boleto of a SERASA PEFIN item.
--
-- GERA_BOLETO_PEFIN(item): creates the temporary receivable title that carries the
-- item's boleto while it is drawn (the item's company, client, charging species, bank,
-- account, number, bank number, dates and VALOR_BOLETO; origin 'D', no invoice),
-- stores its key in the item's SEQUENCIAL_TITULO_GERADO and returns it. The item is
-- locked first; an item that already holds a temporary title is refused, so two
-- workstations never draw two.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_serasa_pefin_item__gera_boleto_pefin(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_item   orbex_fin.serasa_pefin_item%ROWTYPE;
  v_titulo numeric;
BEGIN
  SELECT * INTO v_item FROM orbex_fin.serasa_pefin_item WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item % do SERASA PEFIN não encontrado.', p_id_serasa_pefin_item;
  END IF;
  IF v_item.sequencial_titulo_gerado IS NOT NULL THEN
    RAISE EXCEPTION 'O item % do SERASA PEFIN já possui o título temporário %.', p_id_serasa_pefin_item,
      v_item.sequencial_titulo_gerado;
  END IF;
  v_titulo := nextval('orbex_fin.sq_titulo_receber');
  INSERT INTO orbex_fin.titulo_receber
    (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, id_especie_cobranca, codigo_banco,
     sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento, data_vencimento_original,
     valor, origem, manual)
  VALUES
    (v_titulo, v_item.codigo_empresa, v_item.codigo_empresa, v_item.codigo_cliente, v_item.id_especie_cobranca,
     v_item.codigo_banco, v_item.sequencial_conta_corrente, v_item.numero_titulo, coalesce(v_item.numero_titulo_banco, '.'),
     v_item.data_emissao, v_item.data_vencimento, v_item.data_vencimento, v_item.valor_boleto, 'D', 0);
  UPDATE orbex_fin.serasa_pefin_item SET sequencial_titulo_gerado = v_titulo WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN v_titulo;
END
$$;
