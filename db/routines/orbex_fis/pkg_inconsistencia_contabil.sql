-- ORBEX_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies of a failed online
-- accounting posting, shown to the user in a list and then cleared.
--
-- The failed posting's own writes are rolled back with it, and this server has no
-- autonomous transactions, so the inconsistencies cannot be left in a table by the
-- posting itself. Instead a posting routine that fails raises an error whose text
-- contains "CTB_ONLINE" and carries one line per inconsistency, built with LINHA
-- (for instance in the error's DETAIL). GRAVA_INCONSISTENCIA, given that text,
-- records those lines for the session; ZERA_INCONSISTENCIA clears them. Called
-- without the text, GRAVA_INCONSISTENCIA has nothing to record.

-- One inconsistency as a line of the error text:
-- "CTB_ONLINE|company|yyyy-mm-dd|key|kind|document|description".
CREATE OR REPLACE FUNCTION orbex_fis.pkg_inconsistencia_contabil__linha(
  p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text,
  p_documento text, p_descricao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT 'CTB_ONLINE|' || coalesce(p_codigo_empresa::text, '')
      || '|' || coalesce(to_char(p_data, 'YYYY-MM-DD'), '')
      || '|' || coalesce(translate(p_chave, E'|\r\n', '/  '), '')
      || '|' || coalesce(translate(p_especie, E'|\r\n', '/  '), '')
      || '|' || coalesce(translate(p_documento, E'|\r\n', '/  '), '')
      || '|' || coalesce(translate(p_descricao, E'\r\n', '  '), '')
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_inconsistencia_contabil__grava_inconsistencia(
  p_mensagem text DEFAULT NULL)
LANGUAGE plpgsql AS $$
DECLARE
  linha text;
  m     text[];
BEGIN
  IF p_mensagem IS NULL THEN
    RETURN;
  END IF;
  FOREACH linha IN ARRAY regexp_split_to_array(p_mensagem, E'\\r?\\n|\\r') LOOP
    m := regexp_match(linha, '^\s*(?:[A-Za-z]+:\s*)?CTB_ONLINE\|([^|]*)\|([^|]*)\|([^|]*)\|([^|]*)\|([^|]*)\|(.*)$');
    CONTINUE WHEN m IS NULL;
    INSERT INTO orbex_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (nullif(m[1], '')::numeric, to_date(nullif(m[2], ''), 'YYYY-MM-DD'),
            nullif(m[3], ''), nullif(m[4], ''), nullif(m[5], ''), nullif(m[6], ''));
  END LOOP;
END
$$;

CREATE OR REPLACE PROCEDURE orbex_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orbex_fis.inconsistencia_contabilizacao;
END
$$;
