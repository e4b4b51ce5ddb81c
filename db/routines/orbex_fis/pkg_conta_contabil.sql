-- ORBEX_FIS.PKG_CONTA_CONTABIL.

-- POSSUI_FILHOS(account): 1 when an account of that code has child accounts in the
-- chart of some company, else 0 (a leaf account, the only kind that takes postings).
CREATE OR REPLACE FUNCTION orbex_fis.pkg_conta_contabil__possui_filhos(p_conta numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orbex_fis.conta_contabil pai
                             JOIN orbex_fis.conta_contabil filho ON filho.id_conta_pai = pai.id_conta_contabil
                            WHERE pai.conta = p_conta) THEN 1 ELSE 0 END::numeric
$$;
