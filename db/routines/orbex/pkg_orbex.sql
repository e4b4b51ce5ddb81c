-- ORBEX.PKG_ORBEX: the session's current company and the user's rights.
--
-- The current company is package state of the session, kept as the session
-- setting "orbex.empresa". Unlike the package state of the plant's server, a
-- session setting made inside a transaction that is rolled back reverts with it;
-- the module sets the company right after connecting, outside any transaction.

CREATE OR REPLACE PROCEDURE orbex.pkg_orbex__set_empresa(p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('orbex.empresa', coalesce(p_codigo_empresa::text, ''), false);
END
$$;

-- Null until a company is set in this session.
CREATE OR REPLACE FUNCTION orbex.pkg_orbex__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('orbex.empresa', true), '')::numeric
$$;

-- The rights of the login (not of the role enabled after connect): 1 when the
-- right is taken away in ORBEX.USUARIO_PERMISSAO, else 0.
CREATE OR REPLACE FUNCTION orbex.pkg_orbex__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT p.no_insert FROM orbex.usuario_permissao p
                    WHERE p.usuario = upper(session_user::text)), 0)
$$;

CREATE OR REPLACE FUNCTION orbex.pkg_orbex__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT p.no_update FROM orbex.usuario_permissao p
                    WHERE p.usuario = upper(session_user::text)), 0)
$$;

CREATE OR REPLACE FUNCTION orbex.pkg_orbex__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT p.no_delete FROM orbex.usuario_permissao p
                    WHERE p.usuario = upper(session_user::text)), 0)
$$;

-- SET_USUARIO(user): the user the plant's packages record as the author of what they
-- do in this session (kept as the session setting "orbex.usuario"; a call inside a
-- transaction keeps it for the session once the transaction commits).
CREATE OR REPLACE PROCEDURE orbex.pkg_orbex__set_usuario(p_usuario varchar)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('orbex.usuario', coalesce(upper(trim(p_usuario)), ''), false);
END
$$;

-- The user set by SET_USUARIO, else the session's login.
CREATE OR REPLACE FUNCTION orbex.pkg_orbex__get_usuario() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('orbex.usuario', true), ''), upper(session_user::text))::varchar
$$;
