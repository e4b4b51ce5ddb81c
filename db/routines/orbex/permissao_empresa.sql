-- ORBEX.PERMISSAO_EMPRESA: 1 when the session's login may work in the company,
-- else 0. A login without rows in ORBEX.USUARIO_EMPRESA may use every company;
-- a login with rows only those listed. The login is the session's, not the role
-- enabled after connect, in upper case as the plant's server names users.
CREATE OR REPLACE FUNCTION orbex.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_codigo_empresa IS NULL THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM orbex.usuario_empresa u
                             WHERE u.usuario = upper(session_user::text)) THEN 1
           WHEN EXISTS (SELECT 1 FROM orbex.usuario_empresa u
                         WHERE u.usuario = upper(session_user::text)
                           AND u.codigo_empresa = p_codigo_empresa) THEN 1
           ELSE 0
         END::numeric
$$;
