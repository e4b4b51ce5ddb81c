-- ORBEX_NFE.PKG_NOTA_FISCAL, as far as the console of electronic documents calls it.
--
-- LINHA_DIGITAVEL_NOTA(note): the typeable line of the note's boleto, the one the
-- boleto generation stores on the receivable titles of the note's outgoing invoice
-- (the first title's, by due date and number); null when the note has no outgoing
-- invoice or no title carries one. The line is returned as stored: its check digits
-- are the boleto generation's, not recomputed here.

CREATE OR REPLACE FUNCTION orbex_nfe.pkg_nota_fiscal__linha_digitavel_nota(p_id_nota_fiscal numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT t.linha_digitavel_boleto
    FROM orbex_mat.nota_saida ns
    JOIN orbex_fin.titulo_receber t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal
     AND t.linha_digitavel_boleto IS NOT NULL
   ORDER BY t.data_vencimento, t.sequencial_titulo_receber
   LIMIT 1
$$;
