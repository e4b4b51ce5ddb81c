-- ORBEX.RETIRA_ESPACOS_ENTER: the text without its blanks, tabs, carriage returns and
-- line feeds; null when nothing else is left (a text of blanks counts as no text).
CREATE OR REPLACE FUNCTION orbex.retira_espacos_enter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT nullif(regexp_replace(coalesce(p_texto, ''), '[ \t\r\n]', '', 'g'), '')
$$;
