-- SO_NUMERO(text): the digits of the text, as ORBEX.SO_NUMERO gives them.
CREATE OR REPLACE FUNCTION orbex_pdv.so_numero(texto varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT orbex.so_numero(texto) $$;
