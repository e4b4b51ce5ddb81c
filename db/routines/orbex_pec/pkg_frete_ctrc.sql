-- ORBEX_PEC.PKG_FRETE_CTRC, as far as the freight-bill screens call it. Every call is
-- written to ORBEX_PEC.LOG_CHAMADA_PACOTE with its arguments in the caller's order,
-- so that a test (and an auditor of the demo) sees what the screens asked for.
--
-- CANCELA_FRETE(bill): the bill becomes cancelled ("C") with the server's clock and
-- the database user as its cancellation data; an unknown bill is refused.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__cancela_frete(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_FRETE_CTRC.CANCELA_FRETE', p_id_frete_ctrc::text);
  UPDATE orbex_pec.frete_ctrc
     SET situacao = 'C', data_cancelamento = LOCALTIMESTAMP(0), usuario_cancelamento = upper(session_user)
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
END $$;

-- DESFAZER_NOTA(bill): undoes the documents generated for the bill: the bill forgets
-- the incoming and outgoing freight invoices recorded on it.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__desfazer_nota(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_FRETE_CTRC.DESFAZER_NOTA', p_id_frete_ctrc::text);
  UPDATE orbex_pec.frete_ctrc
     SET sequencial_nota_entrada = NULL, sequencial_nota_saida_frete = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
END $$;

-- GERA_NOTA(bill, payable cost object, payable remark, payable due date, receivable
-- cost object, collection kind, receivable due date, receivable remark, receivable
-- account, payable account): the documents of the bill from its title data. The
-- stand-in records the ten arguments, in this order separated by "|", and checks that
-- the bill exists; the payable title or incoming invoice and the receivable title
-- themselves are the plant's package's work.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__gera_nota(
    p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao varchar, p_vencimento_pagar timestamp,
    p_objeto_custo_receber numeric, p_especie_cobranca_receber numeric, p_vencimento_receber timestamp,
    p_observacao_receber varchar, p_empenho_receber numeric, p_empenho_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orbex_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_FRETE_CTRC.GERA_NOTA',
          concat_ws('|', p_id_frete_ctrc, coalesce(p_objeto_custo_pagar::text, ''), coalesce(p_observacao, ''),
                    to_char(p_vencimento_pagar, 'DD/MM/YYYY'), coalesce(p_objeto_custo_receber::text, ''),
                    coalesce(p_especie_cobranca_receber::text, ''), to_char(p_vencimento_receber, 'DD/MM/YYYY'),
                    coalesce(p_observacao_receber, ''), coalesce(p_empenho_receber::text, ''),
                    coalesce(p_empenho_pagar::text, '')));
END $$;

-- GERAR_FRETE(shipping list, sender, price, nature of cargo, who pays, remark, carrier,
-- weight considered, value per ton, weight of the invoices, kind of freight): one
-- pending bill for each outgoing invoice of the shipping list whose key stands under
-- key 1 of ORBEX.CLAUSULA_IN and that has no bill yet. Each bill takes the invoice's
-- company, number and total, the sender, price, nature, payer, remark, carrier and
-- kind given, and the share of the weight considered that its invoice's item weight
-- has in the weight of the invoices (all of it when that weight is 0); its freight
-- value is that weight in tons times the value per ton, to the cent. Bills are
-- numbered per company after the highest number in use, under a transaction lock so
-- that two generations never share a number. The arguments are recorded in order,
-- separated by "|".
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__gerar_frete(
    p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric,
    p_id_natureza_carga numeric, p_quem_paga numeric, p_observacao varchar, p_sequencial_transportadora numeric,
    p_considerar_peso numeric, p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  v_peso numeric;
  v_numero numeric;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_FRETE_CTRC.GERAR_FRETE',
          concat_ws('|', p_sequencial_romaneio, p_id_entidade_remetente, p_id_preco_frete, p_id_natureza_carga,
                    p_quem_paga, coalesce(p_observacao, ''), p_sequencial_transportadora, p_considerar_peso,
                    p_valor_frete, p_peso_nota, p_tipo_frete));
  PERFORM pg_advisory_xact_lock(hashtext('orbex_pec.frete_ctrc.numero_ctrc'));
  FOR r IN
    SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.nota_saida, ns.valor_total,
           (SELECT coalesce(sum(i.peso), 0) FROM orbex_ven.item_saida_produto i
             WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) peso_itens
      FROM orbex_mat.nota_saida ns
     WHERE ns.sequencial_romaneio = p_sequencial_romaneio
       AND ns.sequencial_nota_saida IN (SELECT c.numero FROM orbex.clausula_in c WHERE c.chave = 1)
       AND NOT EXISTS (SELECT 1 FROM orbex_pec.frete_ctrc f WHERE f.sequencial_nota_saida = ns.sequencial_nota_saida)
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida
  LOOP
    v_peso := CASE WHEN coalesce(p_peso_nota, 0) = 0 THEN coalesce(p_considerar_peso, 0)
                   ELSE round(coalesce(p_considerar_peso, 0) * r.peso_itens / p_peso_nota, 3) END;
    SELECT coalesce(max(numero_ctrc), 0) + 1 INTO v_numero
      FROM orbex_pec.frete_ctrc WHERE codigo_empresa = r.codigo_empresa;
    INSERT INTO orbex_pec.frete_ctrc (
        id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, sequencial_nota_saida,
        nota_saida_transportada, sequencial_romaneio, id_entidade_remetente, id_preco_frete, id_natureza_carga,
        quempaga, observacao, transportadora, peso_frete, peso_fatura, total_fatura, tipo_preco, valor_subtotal,
        base_calculo, valor_total, nota_propria, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem)
    VALUES (
        nextval('orbex_pec.sq_frete_ctrc'), r.codigo_empresa, v_numero, 'U', trunc(LOCALTIMESTAMP(0)),
        trunc(LOCALTIMESTAMP(0)), r.sequencial_nota_saida, r.nota_saida, p_sequencial_romaneio,
        p_id_entidade_remetente, nullif(p_id_preco_frete, 0), p_id_natureza_carga, p_quem_paga,
        upper(p_observacao), p_sequencial_transportadora, v_peso, r.peso_itens, r.valor_total, p_tipo_frete,
        round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2), round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2),
        round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2), 1, 'N', 0, 'P', 'I');
  END LOOP;
END $$;
