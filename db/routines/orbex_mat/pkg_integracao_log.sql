-- ORBEX_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG: one row of the integration log for an
-- exchange of a client that talks to its service itself (the monitoring client).
-- The row is stamped with the server's clock. A row whose situation is not
-- "Executada" stays pending (RESOLVE_INTEGRACAO 1); an "Executada" row, or any
-- row written with P_RESOLVE_PENDENCIA 1, closes the earlier pending rows of the
-- same resource, identifier and key and records itself in them.
-- P_ID_TALVENORAPI_CONTINGENCIA names a contingency queue this stand-in does not
-- keep. The routine does not commit: outside a transaction the call commits by
-- itself, inside one the row goes with the caller's work.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_integracao_log__inserir_log(
  p_id_integracao_recurso       numeric,
  p_identificador               varchar,
  p_chave                       varchar,
  p_situacao                    varchar,
  p_jsonenvio                   text,
  p_jsonretorno                 text,
  p_mensagemretorno             text,
  p_resolve_pendencia           numeric,
  p_id_talvenorapi_contingencia numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_id       numeric := nextval('orbex_mat.sq_integracao_log');
  v_pendente numeric := CASE WHEN p_situacao = 'Executada' THEN 0 ELSE 1 END;
BEGIN
  IF v_pendente = 0 OR coalesce(p_resolve_pendencia, 0) = 1 THEN
    UPDATE orbex_mat.integracao_log
       SET resolve_integracao = 0,
           id_resolve_integracao = v_id
     WHERE id_integracao_recurso = p_id_integracao_recurso
       AND identificador IS NOT DISTINCT FROM p_identificador
       AND chave IS NOT DISTINCT FROM p_chave
       AND resolve_integracao = 1;
  END IF;
  INSERT INTO orbex_mat.integracao_log
    (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
     json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  VALUES
    (v_id, p_id_integracao_recurso, sysdate(), p_identificador, p_chave, p_situacao,
     p_jsonenvio, p_jsonretorno, p_mensagemretorno, v_pendente);
END
$$;
