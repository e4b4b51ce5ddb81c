-- ORBEX.FORMATA_RG_INSCRICAO: an identity card or state registration for print: its
-- digits (punctuation ignored) in groups of three from the left joined by "."; a text
-- without digits is returned as given.
CREATE OR REPLACE FUNCTION orbex.formata_rg_inscricao(p_documento varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := regexp_replace(coalesce(p_documento, ''), '[^0-9]', '', 'g');
  r text := '';
BEGIN
  IF d = '' THEN
    RETURN p_documento;
  END IF;
  WHILE length(d) > 3 LOOP
    r := r || substr(d, 1, 3) || '.';
    d := substr(d, 4);
  END LOOP;
  RETURN r || d;
END
$$;
