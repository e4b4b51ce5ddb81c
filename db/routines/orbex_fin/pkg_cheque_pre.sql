-- ORBEX_FIN.PKG_CHEQUE_PRE.EXCLUIR(cheque): cancels the cheque settlement the cheque
-- belongs to. The receipts it pays are removed with their links (the titles reopen,
-- db/routines/orbex_fin/baixa_titulo_receber.sql), and so are the cheques that paid
-- only those receipts: a title paid by two cheques is not left half-paid by one
-- cheque that no list shows any more. A cheque that came back from the bank
-- (DATA_DEVOLUCAO) is the treasury's and is refused.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_cheque_pre__excluir(p_sequencial_cheque_pre numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_recebimentos numeric[];
  v_cheques      numeric[];
BEGIN
  PERFORM 1 FROM orbex_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cheque % inexistente.', p_sequencial_cheque_pre;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_fin.cheque_pre c
              WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre AND c.data_devolucao IS NOT NULL) THEN
    RAISE EXCEPTION 'Cheque % devolvido não pode ser excluído.', p_sequencial_cheque_pre;
  END IF;
  SELECT coalesce(array_agg(DISTINCT l.id_recebimento_titulo_cheque), '{}') INTO v_recebimentos
    FROM orbex_fin.link_recebimento_cheque l WHERE l.sequencial_cheque_pre = p_sequencial_cheque_pre;
  SELECT coalesce(array_agg(DISTINCT l.sequencial_cheque_pre), '{}') INTO v_cheques
    FROM orbex_fin.link_recebimento_cheque l WHERE l.id_recebimento_titulo_cheque = ANY (v_recebimentos);
  DELETE FROM orbex_fin.link_recebimento_cheque l WHERE l.id_recebimento_titulo_cheque = ANY (v_recebimentos);
  DELETE FROM orbex_fin.recebimento_titulo_cheque r WHERE r.id_recebimento_titulo_cheque = ANY (v_recebimentos);
  DELETE FROM orbex_fin.cheque_pre c
   WHERE (c.sequencial_cheque_pre = p_sequencial_cheque_pre OR c.sequencial_cheque_pre = ANY (v_cheques))
     AND NOT EXISTS (SELECT 1 FROM orbex_fin.link_recebimento_cheque l WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre);
END
$$;

-- ORBEX_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(cheque, date): what a post-dated cheque still
-- owes at the date: its value while it is not yet due or came back from the bank, 0
-- once it is due and was not returned.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_cheque_pre__valor_aberto(p_sequencial_cheque_pre numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN c.data_devolucao IS NOT NULL OR c.vencimento IS NULL OR c.vencimento >= p_data
                               THEN coalesce(c.valor, 0) ELSE 0 END
                     FROM orbex_fin.cheque_pre c WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre), 0)
$$;
