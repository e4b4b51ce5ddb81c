-- EXTENSO_INGLES(value, currency index): the amount in upper-case English words for the
-- export invoices printed on stored layouts: the whole part, the currency's name
-- (ORBEX_FIN.INDICE.DESCRICAO, upper case; nothing when the index has no row) and, when
-- there are cents, "AND nn/100" ("ONE THOUSAND TWO HUNDRED FIVE DOLARES AND 50/100").
CREATE OR REPLACE FUNCTION orbex.extenso_ingles_centenas(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  ate19 text[] := ARRAY['one','two','three','four','five','six','seven','eight','nine','ten','eleven','twelve',
                        'thirteen','fourteen','fifteen','sixteen','seventeen','eighteen','nineteen'];
  dezenas text[] := ARRAY['','twenty','thirty','forty','fifty','sixty','seventy','eighty','ninety'];
  resto integer := n % 100;
  partes text[] := '{}';
BEGIN
  IF n / 100 > 0 THEN partes := partes || (ate19[n / 100] || ' hundred'); END IF;
  IF resto > 0 AND resto < 20 THEN
    partes := partes || ate19[resto];
  ELSIF resto >= 20 THEN
    partes := partes || (dezenas[resto / 10] || CASE WHEN resto % 10 > 0 THEN '-' || ate19[resto % 10] ELSE '' END);
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

CREATE OR REPLACE FUNCTION orbex.extenso_ingles(p_valor numeric, p_indice numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  centavos_totais bigint := round(abs(coalesce(p_valor, 0)) * 100);
  inteiro bigint := centavos_totais / 100;
  centavos integer := (centavos_totais % 100)::integer;
  escalas bigint[] := ARRAY[1000000000, 1000000, 1000, 1];
  nomes text[] := ARRAY[' billion', ' million', ' thousand', ''];
  restante bigint := inteiro;
  v integer;
  partes text[] := '{}';
  moeda text;
BEGIN
  IF inteiro > 999999999999 THEN RAISE EXCEPTION 'Valor grande demais para escrever por extenso'; END IF;
  FOR i IN 1..4 LOOP
    v := (restante / escalas[i])::integer;
    restante := restante % escalas[i];
    CONTINUE WHEN v = 0;
    partes := partes || (orbex.extenso_ingles_centenas(v) || nomes[i]);
  END LOOP;
  IF inteiro = 0 THEN partes := partes || 'zero'::text; END IF;
  SELECT upper(descricao) INTO moeda FROM orbex_fin.indice WHERE codigo_indice = p_indice;
  RETURN upper(array_to_string(partes, ' ')) || coalesce(' ' || moeda, '')
         || CASE WHEN centavos > 0 THEN ' AND ' || lpad(centavos::text, 2, '0') || '/100' ELSE '' END;
END $$;
