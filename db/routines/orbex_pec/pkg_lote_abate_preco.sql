-- ORBEX_PEC.PKG_LOTE_ABATE_PRECO: price rows of the slaughter lots.
--
-- The package variable G_GERAR_REGISTROS (1: the database may generate a lot's
-- price rows) is the session setting orbex_pec.g_gerar_registros, private to the
-- session like a package variable: the purchase-order detail sets it to 1 while
-- it is open and back to 0 when it closes, with
--   select set_config('orbex_pec.g_gerar_registros', '1', false)

-- The variable as a number; 0 in a session that never set it.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_lote_abate_preco__g_gerar_registros()
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('orbex_pec.g_gerar_registros', true), ''), '0')::numeric
$$;
