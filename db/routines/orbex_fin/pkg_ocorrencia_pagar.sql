-- ORBEX_FIN.PKG_OCORRENCIA_PAGAR and the title's rebate kept from its occurrences.
--
-- PERMISSAO_USUARIO(type): 1 when the session's login may use the occurrence type,
--   else 0: a type listed in ORBEX_FIN.OCORRENCIA_PAGAR_USUARIO only for the logins
--   listed there (compared trimmed and in upper case), any other existing type for
--   every login; 0 for a type that does not exist.
-- The rebate: after an occurrence of a rebate type (COMPLEMENTO 1, TIPO_COMPLEMENTO
--   'N', CAMPO_MODIFICACAO 'A', ATUALIZA_TITULO 1) is written or removed, the
--   title's ABATIMENTO is the sum of the numeric complements of its rebate
--   occurrences, read as the title's own check before post reads them (TO_NUMBER).
--   Being a sum, removing the newest first gives back each earlier state.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_ocorrencia_pagar__permissao_usuario(p_id_ocorrencia_pagar numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM orbex_fin.ocorrencia_pagar_usuario u WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar) THEN 1
           WHEN EXISTS (SELECT 1 FROM orbex_fin.ocorrencia_pagar_usuario u
                         WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar
                           AND upper(trim(u.usuario)) = upper(trim(session_user::text))) THEN 1
           ELSE 0
         END
$$;

CREATE OR REPLACE FUNCTION orbex_fin.trg_historico_ocorrencia_abatimento()
RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  v_titulo numeric := CASE WHEN TG_OP = 'DELETE' THEN OLD.sequencial_titulo_pagar ELSE NEW.sequencial_titulo_pagar END;
BEGIN
  UPDATE orbex_fin.titulo_pagar t
     SET abatimento = coalesce((SELECT sum(to_number(h.complemento))
                                  FROM orbex_fin.historico_ocorrencia h
                                  JOIN orbex_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
                                 WHERE h.sequencial_titulo_pagar = v_titulo
                                   AND o.complemento = 1 AND o.tipo_complemento = 'N'
                                   AND o.campo_modificacao = 'A' AND o.atualiza_titulo = 1), 0)
   WHERE t.sequencial_titulo_pagar = v_titulo
     AND EXISTS (SELECT 1 FROM orbex_fin.ocorrencia_pagar o
                  WHERE o.id_ocorrencia_pagar = CASE WHEN TG_OP = 'DELETE' THEN OLD.id_ocorrencia_pagar ELSE NEW.id_ocorrencia_pagar END
                    AND o.complemento = 1 AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A' AND o.atualiza_titulo = 1);
  RETURN NULL;
END
$$;

DROP TRIGGER IF EXISTS historico_ocorrencia_abatimento ON orbex_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_abatimento
  AFTER INSERT OR UPDATE OR DELETE ON orbex_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_historico_ocorrencia_abatimento();
