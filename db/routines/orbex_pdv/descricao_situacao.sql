-- DESCRICAO_SITUACAO(code): the name of a coupon's situation.
CREATE OR REPLACE FUNCTION orbex_pdv.descricao_situacao(situacao varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(trim(situacao))
           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Em Digitação'
           ELSE situacao END
$$;
