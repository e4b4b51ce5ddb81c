-- ORBEX_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(codigo): 1 when the session's
-- login may give that kind of instruction, else 0. A kind with no rows in
-- INSTRUCAO_COBRANCA_USUARIO is open to every login; a kind with rows only to the
-- logins listed (upper case, as the plant's server names users). An unknown kind: 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_instrucao_cobranca__permissao_usuario(p_codigo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.instrucao_cobranca i WHERE i.codigo_instrucao_cobranca = p_codigo) THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.instrucao_cobranca_usuario u WHERE u.codigo_instrucao_cobranca = p_codigo) THEN 1
           WHEN EXISTS (SELECT 1 FROM orbex_fin.instrucao_cobranca_usuario u
                         WHERE u.codigo_instrucao_cobranca = p_codigo AND u.usuario = upper(session_user::text)) THEN 1
           ELSE 0
         END::numeric
$$;
