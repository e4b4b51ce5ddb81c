-- The application role reaches every object of the plant's schemas; the login of
-- the plant's users reaches them only after the module enables that role.
DO $$
DECLARE s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'orbex%' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orbex_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO orbex_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO orbex_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO orbex_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO orbex_user', s);
  END LOOP;
END $$;

-- The hand-over rows hold passwords: they are reached only through the view
-- ORBEX.ORBEX_SESSION, which shows each connection its own.
REVOKE ALL ON orbex.orbex_session_processo FROM orbex_user, PUBLIC;

-- Database links are configured by the administrator, never by the module's sessions.
REVOKE ALL ON PROCEDURE orbex.configura_link_banco(text, text, text, text, text[], boolean) FROM orbex_user, PUBLIC;
