-- EXTENSO(value): an amount in Portuguese words, as the module's ValorPorExtenso
-- writes it ("mil duzentos e trinta e quatro reais e cinquenta e seis centavos").
CREATE OR REPLACE FUNCTION orbex.extenso_centenas(n integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  unidades text[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez','onze','doze',
                           'treze','quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
  dezenas  text[] := ARRAY['','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
  centenas text[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos','setecentos',
                           'oitocentos','novecentos'];
  partes text[] := '{}';
  resto integer := n % 100;
BEGIN
  IF n = 100 THEN RETURN 'cem'; END IF;
  IF n / 100 > 0 THEN partes := partes || centenas[n / 100]; END IF;
  IF resto > 0 AND resto < 20 THEN
    partes := partes || unidades[resto];
  ELSIF resto >= 20 THEN
    partes := partes || dezenas[resto / 10];
    IF resto % 10 > 0 THEN partes := partes || unidades[resto % 10]; END IF;
  END IF;
  RETURN array_to_string(partes, ' e ');
END $$;

CREATE OR REPLACE FUNCTION orbex.extenso(p_valor numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  centavos_totais bigint := round(abs(coalesce(p_valor, 0)) * 100);
  inteiro bigint := centavos_totais / 100;
  centavos integer := (centavos_totais % 100)::integer;
  escalas bigint[] := ARRAY[1000000000, 1000000, 1000, 1];
  singulares text[] := ARRAY['bilhão', 'milhão', 'mil', ''];
  plurais text[] := ARRAY['bilhões', 'milhões', 'mil', ''];
  restante bigint := inteiro;
  reais text := '';
  parte text;
  v integer;
  partes text[] := '{}';
  texto text;
BEGIN
  IF centavos_totais > 99999999999999 THEN
    RAISE EXCEPTION 'Valor grande demais para escrever por extenso';
  END IF;
  FOR i IN 1..4 LOOP
    v := (restante / escalas[i])::integer;
    restante := restante % escalas[i];
    CONTINUE WHEN v = 0;
    IF escalas[i] = 1000 AND v = 1 THEN
      parte := 'mil';
    ELSIF escalas[i] = 1 THEN
      parte := orbex.extenso_centenas(v);
    ELSE
      parte := orbex.extenso_centenas(v) || ' ' || CASE WHEN v = 1 THEN singulares[i] ELSE plurais[i] END;
    END IF;
    IF reais <> '' THEN
      reais := reais || CASE WHEN v < 100 OR v % 100 = 0 THEN ' e ' ELSE ' ' END;
    END IF;
    reais := reais || parte;
  END LOOP;
  IF inteiro = 1 THEN
    partes := partes || 'um real'::text;
  ELSIF inteiro > 1 THEN
    partes := partes || (reais || CASE WHEN inteiro % 1000000 = 0 THEN ' de ' ELSE ' ' END || 'reais');
  END IF;
  IF centavos = 1 THEN
    partes := partes || 'um centavo'::text;
  ELSIF centavos > 1 THEN
    partes := partes || (orbex.extenso_centenas(centavos) || ' centavos');
  END IF;
  IF array_length(partes, 1) IS NULL THEN RETURN 'zero reais'; END IF;
  texto := array_to_string(partes, ' e ');
  RETURN CASE WHEN p_valor < 0 AND centavos_totais > 0 THEN 'menos ' || texto ELSE texto END;
END $$;
