-- VALIDA_GTIN(code): 1 when the code is a GTIN-8, 12, 13 or 14 of digits only whose
-- last digit is the GS1 check digit (weights 3 and 1 from the right, excluding the
-- check digit); else 0.
CREATE OR REPLACE FUNCTION orbex.valida_gtin(p_codigo varchar) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_soma integer := 0;
  v_len  integer;
  v_dig  integer;
BEGIN
  IF p_codigo IS NULL OR p_codigo !~ '^[0-9]+$' THEN RETURN 0; END IF;
  v_len := length(p_codigo);
  IF v_len NOT IN (8, 12, 13, 14) THEN RETURN 0; END IF;
  FOR i IN 1 .. v_len - 1 LOOP
    v_dig := substr(p_codigo, v_len - i, 1)::integer;
    v_soma := v_soma + v_dig * CASE WHEN i % 2 = 1 THEN 3 ELSE 1 END;
  END LOOP;
  RETURN CASE WHEN (10 - v_soma % 10) % 10 = substr(p_codigo, v_len, 1)::integer THEN 1 ELSE 0 END;
END;
$$;
