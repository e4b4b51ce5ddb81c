-- ORBEX_MAT.PKG_NOTA_ENTRADA_CUSTO.

-- GERA_CUSTO_TITULO_PAGAR(invoice, title, due date): the title's cost rows become
-- the invoice's distribution (ORBEX_MAT.NOTA_ENTRADA_CUSTO) scaled to the title's
-- value: each row's share of the invoice's distributed total, rounded to cents, the
-- last row (in key order) taking what rounding left, so the rows add up to the
-- title. Rows are written with ORIGEM 'A' and replace every row the title had. An
-- invoice without distribution leaves the title's rows alone. The due date is part
-- of the routine's signature; this plant's distribution does not vary with it.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento timestamp)
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
  v_valor numeric;
  v_restante numeric;
  v_linhas integer;
  v_n integer := 0;
  r record;
BEGIN
  SELECT sum(valor), count(*) INTO v_total, v_linhas FROM orbex_mat.nota_entrada_custo
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF coalesce(v_linhas, 0) = 0 OR coalesce(v_total, 0) = 0 THEN
    RETURN;
  END IF;
  SELECT coalesce(valor, 0) INTO v_valor FROM orbex_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RETURN;  -- a title not stored yet gets its rows once its save has stored it
  END IF;
  DELETE FROM orbex_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  v_restante := v_valor;
  FOR r IN SELECT * FROM orbex_mat.nota_entrada_custo WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
            ORDER BY id_nota_entrada_custo LOOP
    v_n := v_n + 1;
    INSERT INTO orbex_fin.custo_titulo_pagar
      (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem)
    VALUES (nextval('orbex_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho, r.codigo_objeto_custo,
            CASE WHEN v_n = v_linhas THEN v_restante ELSE round(r.valor * v_valor / v_total, 2) END, 'A');
    v_restante := v_restante - round(r.valor * v_valor / v_total, 2);
  END LOOP;
END $$;
