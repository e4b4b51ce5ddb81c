-- FORMAT_DATE_PDV(text): the date and time a point of sale writes ("dd/mm/yyyy
-- hh24:mi:ss", the time optional) as a timestamp; null for a null or blank text.
CREATE OR REPLACE FUNCTION orbex_pdv.format_date_pdv(texto varchar)
RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN nullif(trim(texto), '') IS NULL THEN NULL
              WHEN length(trim(texto)) <= 10 THEN to_timestamp(trim(texto), 'DD/MM/YYYY')::timestamp
              ELSE to_timestamp(trim(texto), 'DD/MM/YYYY HH24:MI:SS')::timestamp END
$$;
