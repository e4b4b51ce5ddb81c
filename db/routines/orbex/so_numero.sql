-- ORBEX.SO_NUMERO: the digits of a text, in their order. A text without digits
-- gives NULL, as the plant's server gives for an empty text.
CREATE OR REPLACE FUNCTION orbex.so_numero(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[^0-9]', '', 'g'), '')
$$;
