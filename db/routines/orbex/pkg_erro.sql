-- ORBEX.PKG_ERRO: the user's wording of a database message.
--
-- MENSAGEM_PKG takes the text of an error as the module received it and returns
-- what the user should read: without the "ERROR:", SQLSTATE and ORA- prefixes and
-- without the server's context lines (which routine raised it, where); the usual
-- constraint failures in Portuguese; any other message as raised (the stand-in
-- routines raise their messages in Portuguese already). Null for a blank text.
-- MENSAGEM_ERRO is the same, falling back on the text as given.

CREATE OR REPLACE FUNCTION orbex.pkg_erro__mensagem_pkg(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v     text := p_mensagem;
  antes text;
  m     text[];
BEGIN
  IF v IS NULL OR btrim(v, E' \t\r\n') = '' THEN
    RETURN NULL;
  END IF;

  -- The server's context lines say where the error was raised, not what is wrong.
  v := regexp_replace(v, E'\\n\\s*(CONTEXT|CONTEXTO|ORA-06512)\\M.*$', '', 's');

  LOOP
    antes := v;
    v := regexp_replace(v, E'^\\s*(ERROR|ERRO|FATAL):\\s*', '');
    v := regexp_replace(v, E'^\\s*ORA-[0-9]{5}:\\s*', '');
    v := regexp_replace(v, E'^\\s*SQLSTATE\\s*\\[?[0-9A-Z]{5}\\]?:?\\s*', '');
    v := regexp_replace(v, E'^\\s*(?=[A-Z]*[0-9])[0-9A-Z]{5}:\\s+', '');
    EXIT WHEN v = antes;
  END LOOP;

  m := regexp_match(v, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro já cadastrado: já existe um registro com esta chave (' || m[1] || ').';
  END IF;
  m := regexp_match(v, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro não pode ser excluído ou alterado: existem registros dependentes em '
           || upper(m[3]) || ' (' || m[2] || ').';
  END IF;
  m := regexp_match(v, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro relacionado não cadastrado (' || m[2] || ').';
  END IF;
  m := regexp_match(v, 'null value in column "([^"]+)"( of relation "[^"]+")? violates not-null constraint');
  IF m IS NOT NULL THEN
    RETURN 'O campo ' || upper(m[1]) || ' é de preenchimento obrigatório.';
  END IF;
  m := regexp_match(v, 'violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Valor não permitido (' || m[1] || ').';
  END IF;
  m := regexp_match(v, 'value too long for type character varying\(([0-9]+)\)');
  IF m IS NOT NULL THEN
    RETURN 'Texto maior que o tamanho do campo (' || m[1] || ' caracteres).';
  END IF;
  IF v ~ '^numeric field overflow' THEN
    RETURN 'Valor maior que o permitido para o campo.';
  END IF;
  IF v ~ '^division by zero' THEN
    RETURN 'Divisão por zero.';
  END IF;
  IF v ~ '^(could not obtain lock on row|canceling statement due to lock timeout)' THEN
    RETURN 'Registro em uso por outro usuário. Tente novamente.';
  END IF;

  RETURN btrim(v, E' \t\r\n');
END
$$;

CREATE OR REPLACE FUNCTION orbex.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(nullif(orbex.pkg_erro__mensagem_pkg(p_mensagem), ''), p_mensagem)
$$;
