-- EXTENSO_ESPANHOL(value, currency index): the amount in upper-case Spanish words for
-- the invoices printed on stored layouts: the whole part, the currency's name
-- (ORBEX_FIN.INDICE.DESCRICAO, upper case; nothing when the index has no row) and,
-- when there are cents, "CON nn/100" ("UN MILLÓN DOSCIENTOS MIL GUARANIES CON 50/100").
CREATE OR REPLACE FUNCTION orbex.extenso_espanhol_centenas(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  ate29 text[] := ARRAY['UNO','DOS','TRES','CUATRO','CINCO','SEIS','SIETE','OCHO','NUEVE','DIEZ','ONCE','DOCE',
                        'TRECE','CATORCE','QUINCE','DIECISÉIS','DIECISIETE','DIECIOCHO','DIECINUEVE','VEINTE',
                        'VEINTIUNO','VEINTIDÓS','VEINTITRÉS','VEINTICUATRO','VEINTICINCO','VEINTISÉIS',
                        'VEINTISIETE','VEINTIOCHO','VEINTINUEVE'];
  dezenas text[] := ARRAY['','','TREINTA','CUARENTA','CINCUENTA','SESENTA','SETENTA','OCHENTA','NOVENTA'];
  centenas text[] := ARRAY['CIENTO','DOSCIENTOS','TRESCIENTOS','CUATROCIENTOS','QUINIENTOS','SEISCIENTOS',
                           'SETECIENTOS','OCHOCIENTOS','NOVECIENTOS'];
  resto integer := n % 100;
  partes text[] := '{}';
BEGIN
  IF n = 100 THEN RETURN 'CIEN'; END IF;
  IF n / 100 > 0 THEN partes := partes || centenas[n / 100]; END IF;
  IF resto > 0 AND resto < 30 THEN
    partes := partes || ate29[resto];
  ELSIF resto >= 30 THEN
    partes := partes || (dezenas[resto / 10] || CASE WHEN resto % 10 > 0 THEN ' Y ' || ate29[resto % 10] ELSE '' END);
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

-- "UNO" before a noun: "VEINTIÚN MIL", "TREINTA Y UN MIL".
CREATE OR REPLACE FUNCTION orbex.extenso_espanhol_apocope(p text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(regexp_replace(p, 'VEINTIUNO$', 'VEINTIÚN'), '(^| )UNO$', '\1UN')
$$;

CREATE OR REPLACE FUNCTION orbex.extenso_espanhol(p_valor numeric, p_indice numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  centavos_totais bigint := round(abs(coalesce(p_valor, 0)) * 100);
  inteiro bigint := centavos_totais / 100;
  centavos integer := (centavos_totais % 100)::integer;
  milhoes integer := (inteiro / 1000000)::integer;
  milhares integer := ((inteiro / 1000) % 1000)::integer;
  unidades integer := (inteiro % 1000)::integer;
  partes text[] := '{}';
  moeda text;
BEGIN
  IF inteiro > 999999999999 THEN RAISE EXCEPTION 'Valor grande demais para escrever por extenso'; END IF;
  IF milhoes = 1 THEN
    partes := partes || 'UN MILLÓN'::text;
  ELSIF milhoes > 1 THEN
    partes := partes || (orbex.extenso_espanhol_apocope(orbex.extenso_espanhol_centenas(milhoes)) || ' MILLONES');
  END IF;
  IF milhares = 1 THEN
    partes := partes || 'MIL'::text;
  ELSIF milhares > 1 THEN
    partes := partes || (orbex.extenso_espanhol_apocope(orbex.extenso_espanhol_centenas(milhares)) || ' MIL');
  END IF;
  IF unidades > 0 THEN partes := partes || orbex.extenso_espanhol_centenas(unidades); END IF;
  IF inteiro = 0 THEN partes := partes || 'CERO'::text; END IF;
  SELECT upper(descricao) INTO moeda FROM orbex_fin.indice WHERE codigo_indice = p_indice;
  -- The words are written in upper case: upper() of accented letters follows the
  -- server's locale.
  RETURN array_to_string(partes, ' ') || coalesce(' ' || moeda, '')
         || CASE WHEN centavos > 0 THEN ' CON ' || lpad(centavos::text, 2, '0') || '/100' ELSE '' END;
END $$;
