-- ORBEX_FIN.CARTEIRA_ATUAL(title): the collection portfolio the title stands in now
-- (its row of the table of the same name), null when it stands in none.
CREATE OR REPLACE FUNCTION orbex_fin.carteira_atual(p_sequencial_titulo_receber numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT c.id_carteira_cobranca FROM orbex_fin.carteira_atual c
   WHERE c.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;
