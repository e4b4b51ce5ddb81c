-- ORBEX_FIN.PKG_REMESSA: what the boleto screens call of the remittance package.

-- FORMATA_CODIGO_CEDENTE(bank, code): the assignor code as the bank prints it, from
-- the account's code followed by its check digit ("123456" and "7" arrive as
-- "1234567"): its digits with the last one set off by "-" ("123456-7"). Bank 104
-- writes the code in six digits before the check digit. Null for an empty code.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_remessa__formata_codigo_cedente(p_banco numeric, p_codigo varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_codigo varchar := orbex.so_numero(p_codigo);
BEGIN
  IF v_codigo IS NULL THEN
    RETURN NULL;
  END IF;
  IF length(v_codigo) = 1 THEN
    RETURN v_codigo;
  END IF;
  IF p_banco = 104 THEN
    RETURN lpad(left(v_codigo, length(v_codigo) - 1), 6, '0') || '-' || right(v_codigo, 1);
  END IF;
  RETURN left(v_codigo, length(v_codigo) - 1) || '-' || right(v_codigo, 1);
END
$$;
