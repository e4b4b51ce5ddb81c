-- ORBEX.FORMATA_CNPJ: a CNPJ as 99.999.999/9999-99. The digits of the text are
-- taken (punctuation is ignored) and left-padded with zeros to 14; a text with
-- more than 14 digits, or none, is returned as given.
CREATE OR REPLACE FUNCTION orbex.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g');
BEGIN
  IF d = '' OR length(d) > 14 THEN
    RETURN p_cnpj;
  END IF;
  d := lpad(d, 14, '0');
  RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/'
      || substr(d, 9, 4) || '-' || substr(d, 13, 2);
END
$$;
