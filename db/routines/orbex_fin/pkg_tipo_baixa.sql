-- ORBEX_FIN.PKG_TIPO_BAIXA: who and which accounts a write-off type serves.
-- PERMISSAO_USUARIO(type): 1 when the session's login may use the type: a type with no
-- row in ORBEX_FIN.TIPO_BAIXA_USUARIO is everyone's, one with rows only theirs.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_tipo_baixa__permissao_usuario(p_codigo_tipo_baixa varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_codigo_tipo_baixa IS NULL THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.tipo_baixa_usuario u
                             WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
           WHEN EXISTS (SELECT 1 FROM orbex_fin.tipo_baixa_usuario u
                         WHERE u.codigo_tipo_baixa = p_codigo_tipo_baixa
                           AND u.usuario = upper(session_user::text)) THEN 1
           ELSE 0
         END::numeric
$$;
-- PERMISSAO_CONTA_CORRENTE(type, account): 1 when the type may settle through the
-- current account: a type with no row in ORBEX_FIN.TIPO_BAIXA_CONTA_CORRENTE may use
-- any account, one with rows only those.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_tipo_baixa__permissao_conta_corrente(p_codigo_tipo_baixa varchar, p_conta numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_codigo_tipo_baixa IS NULL OR p_conta IS NULL THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.tipo_baixa_conta_corrente c
                             WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa) THEN 1
           WHEN EXISTS (SELECT 1 FROM orbex_fin.tipo_baixa_conta_corrente c
                         WHERE c.codigo_tipo_baixa = p_codigo_tipo_baixa
                           AND c.sequencial_conta_corrente = p_conta) THEN 1
           ELSE 0
         END::numeric
$$;
