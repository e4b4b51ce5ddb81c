-- ORBEX_NFE.CHAVE_ACESSO_CONTINGENCIA(invoice): the second bar code of an invoice
-- issued in contingency, as the plant's function builds it from the access key: the
-- state, the emission form, the issuer's CNPJ, the total in cents, the ICMS flags and
-- the day of issue (36 digits). Null without a key.
CREATE OR REPLACE FUNCTION orbex_nfe.chave_acesso_contingencia(p_id_nota_fiscal numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT substr(nf.chave_acesso, 1, 2) || substr(nf.chave_acesso, 35, 1) || substr(nf.chave_acesso, 7, 14)
         || lpad(round(coalesce(nf.valor_total, 0) * 100)::text, 14, '0') || '22'
         || to_char(nf.data_emissao, 'DD') || '0'
    FROM orbex_nfe.nota_fiscal nf
   WHERE nf.id_nota_fiscal = p_id_nota_fiscal AND nf.chave_acesso IS NOT NULL
$$;
