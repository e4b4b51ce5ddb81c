-- FORMAT_VALOR_NFCE(value, decimals): the value as the NFC-e text writes it, a point
-- and that many decimals ("0.00" for none), rounded half away from zero; null for null.
CREATE OR REPLACE FUNCTION orbex_pdv.format_valor_nfce(valor numeric, casas integer)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN valor IS NULL THEN NULL
              WHEN casas <= 0 THEN round(valor)::text
              ELSE to_char(round(valor, casas), 'FM999999999999990.' || repeat('0', casas)) END
$$;
