-- One row of the audit log ORBEX.LOG_ORBEX, as the module's audit block writes it:
-- the login (in upper case, not the role enabled after connect), the server's time,
-- the form, the action and the text. A failure of the insert does not stop the
-- user's work, but it is not silent either: it becomes a warning with the server's
-- reason, which the module's data layer writes to its log. The routine does not
-- commit: called outside a transaction the call commits by itself; inside the
-- caller's transaction the row stays with the caller's work instead of committing
-- it half-done.
CREATE OR REPLACE PROCEDURE orbex.grava_log_auditoria(p_form varchar, p_action varchar, p_log varchar)
LANGUAGE plpgsql AS $$
BEGIN
  BEGIN
    INSERT INTO orbex.log_orbex (usuario, data, form, action, observacao)
    VALUES (upper(session_user::text), sysdate(), p_form, p_action, p_log);
  EXCEPTION WHEN others THEN
    RAISE WARNING 'O log de auditoria não foi gravado (formulário %, ação %): %', p_form, p_action, SQLERRM;
  END;
END
$$;
