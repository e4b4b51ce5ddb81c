-- ORBEX.FORMATA_CPF: a CPF as 999.999.999-99. The digits of the text are taken
-- (punctuation is ignored) and left-padded with zeros to 11; a text with more
-- than 11 digits, or none, is returned as given.
CREATE OR REPLACE FUNCTION orbex.formata_cpf(p_cpf varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g');
BEGIN
  IF d = '' OR length(d) > 11 THEN
    RETURN p_cpf;
  END IF;
  d := lpad(d, 11, '0');
  RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
END
$$;
