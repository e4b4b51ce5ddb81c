-- ORBEX_GER.PKG_TABELA_RATEIO_ITEM.

-- INCLUIR_CUSTO_TITULO_PAGAR(table, title): adds to the title's cost rows one row per
-- item of the apportionment table (in key order), each the item's percentage of the
-- title's value rounded to cents; the last row takes what rounding left, so a table
-- of 100 % adds exactly the title's value. Rows already there stay.
CREATE OR REPLACE PROCEDURE orbex_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_soma_pct numeric;
  v_restante numeric;
  v_linhas integer;
  v_n integer := 0;
  r record;
BEGIN
  SELECT coalesce(valor, 0) INTO v_valor FROM orbex_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT count(*), sum(percentual) INTO v_linhas, v_soma_pct FROM orbex_ger.tabela_rateio_item
   WHERE id_tabela_rateio = p_id_tabela_rateio;
  v_restante := round(v_valor * coalesce(v_soma_pct, 0) / 100, 2);
  FOR r IN SELECT * FROM orbex_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio
            ORDER BY id_tabela_rateio_item LOOP
    v_n := v_n + 1;
    INSERT INTO orbex_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
    VALUES (nextval('orbex_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho, r.codigo_objeto_custo,
            CASE WHEN v_n = v_linhas THEN v_restante ELSE round(v_valor * r.percentual / 100, 2) END);
    v_restante := v_restante - round(v_valor * r.percentual / 100, 2);
  END LOOP;
END $$;
