-- A database link to another database of the plant, as the administrator configures
-- it (run as the superuser): the link is a postgres_fdw server named after it (lower
-- case) and every far schema given is imported into a local schema named
-- "<link>__<schema>", which the application role may read (imported again on every
-- call). The far session acts as the application role, as the module's own sessions
-- do. The credentials are the administrator's step between a first call that creates
-- the server (no schemas) and the call that imports the schemas:
--   CALL orbex.configura_link_banco('matriz', host, port, database, '{}');
--   CREATE USER MAPPING FOR PUBLIC SERVER matriz OPTIONS (user '...', password '...');
--   CALL orbex.configura_link_banco('matriz', host, port, database, '{orbex_mat}');
-- The application role only reads the far tables, unless the link is configured for
-- writing (p_escrita true: the master database, whose boxes and items the shipped-box
-- transfer moves inside the local transaction).
-- The module reaches a link only through the link layer (platform/data/DatabaseLink),
-- which accepts a name read from data only when it names a link configured here.
CREATE OR REPLACE PROCEDURE orbex.configura_link_banco(
  p_link text, p_host text, p_porta text, p_banco text, p_esquemas text[], p_escrita boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
  v_link    text := lower(p_link);
  v_esquema text;
  v_local   text;
BEGIN
  IF v_link !~ '^[a-z][a-z0-9_]{0,29}$' OR strpos(v_link, '__') > 0 THEN
    RAISE EXCEPTION 'Nome de link de banco de dados inválido: %', p_link;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_foreign_server WHERE srvname = v_link) THEN
    EXECUTE format('CREATE SERVER %I FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host %L, port %L, dbname %L, options %L)',
                   v_link, p_host, p_porta, p_banco, '-c role=orbex_user');
  END IF;
  EXECUTE format('GRANT USAGE ON FOREIGN SERVER %I TO orbex_user', v_link);
  IF cardinality(p_esquemas) > 0 AND NOT EXISTS (
       SELECT 1 FROM pg_user_mappings WHERE srvname = v_link AND (usename = current_user OR usename = 'public')) THEN
    RAISE EXCEPTION 'O link % ainda não tem mapeamento de usuário: crie-o antes de importar os esquemas.', v_link;
  END IF;
  FOREACH v_esquema IN ARRAY p_esquemas LOOP
    v_esquema := lower(v_esquema);
    IF v_esquema !~ '^[a-z][a-z0-9_]{0,29}$' THEN
      RAISE EXCEPTION 'Nome de esquema inválido: %', v_esquema;
    END IF;
    v_local := v_link || '__' || v_esquema;
    EXECUTE format('DROP SCHEMA IF EXISTS %I CASCADE', v_local);
    EXECUTE format('CREATE SCHEMA %I', v_local);
    EXECUTE format('IMPORT FOREIGN SCHEMA %I FROM SERVER %I INTO %I', v_esquema, v_link, v_local);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orbex_user', v_local);
    IF p_escrita THEN
      EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO orbex_user', v_local);
    ELSE
      EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO orbex_user', v_local);
    END IF;
  END LOOP;
END $$;
