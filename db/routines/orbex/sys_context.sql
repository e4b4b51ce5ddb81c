-- ORBEX.SYS_CONTEXT: the session's description under the namespace 'USERENV',
-- for the keys the module reads:
--   SERVER_HOST   the database server's host
--   HOST          the workstation's host, handed over by the client at connect
--                 (else the address it connected from)
--   DB_NAME       the database's name
--   OS_USER       the workstation's operating-system user, handed over by the
--                 client at connect
--   SESSION_USER  the login of the session
-- Any other namespace or key gives NULL. Keys and namespace ignore case.
CREATE OR REPLACE FUNCTION orbex.sys_context(p_namespace varchar, p_parametro varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN upper(p_namespace) <> 'USERENV' THEN NULL
              ELSE CASE upper(p_parametro)
                     WHEN 'SERVER_HOST' THEN coalesce(nullif(current_setting('orbex.server_host', true), ''),
                                                      host(inet_server_addr()), 'localhost')
                     WHEN 'HOST' THEN coalesce(nullif(current_setting('app.client_host', true), ''),
                                               host(inet_client_addr()))
                     WHEN 'DB_NAME' THEN current_database()::varchar
                     WHEN 'OS_USER' THEN nullif(current_setting('app.os_user', true), '')
                     WHEN 'SESSION_USER' THEN upper(session_user::text)
                   END
         END
$$;
