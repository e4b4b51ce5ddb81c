-- Helpers of the demo plant, private to the loading session (pg_temp): a
-- deterministic "random" number drawn from a key, so that every build of the
-- demo gives the same plant, and the check digits of CPF, CNPJ and NF-e keys,
-- so that the documents of the demo pass the module's checks.

-- A number in [0, 1) fixed by the key.
CREATE FUNCTION pg_temp.sorteio(p_chave text) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT (('x' || substr(md5(p_chave), 1, 8))::bit(32)::bigint)::numeric / 4294967296
$$;

-- An integer between p_min and p_max (inclusive) fixed by the key.
CREATE FUNCTION pg_temp.sorteio_int(p_chave text, p_min integer, p_max integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_min + floor(pg_temp.sorteio(p_chave) * (p_max - p_min + 1))::integer
$$;

-- Modulo-11 check digit with weights 2.. p_peso_max from the right (CPF: no
-- limit, CNPJ and NF-e: 9); a remainder below 2 gives 0.
CREATE FUNCTION pg_temp.dv11(p_digitos text, p_peso_max integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
  i integer;
BEGIN
  FOR i IN REVERSE length(p_digitos)..1 LOOP
    soma := soma + substr(p_digitos, i, 1)::integer * peso;
    peso := peso + 1;
    IF peso > p_peso_max THEN peso := 2; END IF;
  END LOOP;
  RETURN CASE WHEN soma % 11 < 2 THEN '0' ELSE (11 - soma % 11)::text END;
END
$$;

-- A valid CPF from its first nine digits, as 999.999.999-99.
CREATE FUNCTION pg_temp.cpf(p_base text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := lpad(p_base, 9, '0');
BEGIN
  d := d || pg_temp.dv11(d, 99);
  d := d || pg_temp.dv11(d, 99);
  RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2);
END
$$;

-- A valid CNPJ (digits only) from its root of eight digits and branch number.
CREATE FUNCTION pg_temp.cnpj(p_raiz text, p_filial integer) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d text := lpad(p_raiz, 8, '0') || lpad(p_filial::text, 4, '0');
BEGIN
  d := d || pg_temp.dv11(d, 9);
  d := d || pg_temp.dv11(d, 9);
  RETURN d;
END
$$;

-- The 44-digit access key of an NF-e: state, year and month of issue, issuer's
-- CNPJ or CPF, model, series, number, emission kind 1, a code and the check digit.
CREATE FUNCTION pg_temp.chave_nfe(p_cuf integer, p_emissao timestamp, p_documento text,
                                  p_modelo integer, p_serie integer, p_numero bigint) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  c text;
BEGIN
  c := lpad(p_cuf::text, 2, '0') || to_char(p_emissao, 'YYMM')
    || lpad(regexp_replace(p_documento, '[^0-9]', '', 'g'), 14, '0')
    || lpad(p_modelo::text, 2, '0') || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0')
    || '1' || lpad((pg_temp.sorteio_int('cnf' || p_numero || p_documento, 10000000, 99999999))::text, 8, '0');
  RETURN c || pg_temp.dv11(c, 9);
END
$$;

-- Half a kilogram is the scale's step.
CREATE FUNCTION pg_temp.meio_quilo(p_peso numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT round(p_peso * 2) / 2
$$;
