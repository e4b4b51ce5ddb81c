-- ORBEX_NFE.PKG_NOTA_FISCAL, as far as the console of electronic documents calls it.
--
-- LINHA_DIGITAVEL_NOTA(note): the typeable line of the note's boleto, the one the
-- boleto generation stores on the receivable titles of the note's outgoing invoice
-- (the first title's, by due date and number); null when the note has no outgoing
-- invoice or no title carries one. The line is returned as stored: its check digits
-- are the boleto generation's, not recomputed here.

CREATE OR REPLACE FUNCTION orbex_nfe.pkg_nota_fiscal__linha_digitavel_nota(p_id_nota_fiscal numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT t.linha_digitavel_boleto
    FROM orbex_mat.nota_saida ns
    JOIN orbex_fin.titulo_receber t ON t.sequencial_nota_saida = ns.sequencial_nota_saida
   WHERE ns.id_nota_fiscal = p_id_nota_fiscal
     AND t.linha_digitavel_boleto IS NOT NULL
   ORDER BY t.data_vencimento, t.sequencial_titulo_receber
   LIMIT 1
$$;

-- VALIDAREGRATRANSPORTADORA(note): the plant's carrier rules for a note about to be
-- sent. The stand-in knows one rule: a note whose NF-e text fixture
-- (ORBEX_NFE.NOTA_FISCAL_TX2.REGRA_TRANSPORTADORA_ERRO) names a broken rule is refused
-- with that text.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__validaregratransportadora(id_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_erro varchar;
BEGIN
  SELECT regra_transportadora_erro INTO v_erro FROM orbex_nfe.nota_fiscal_tx2 WHERE id_nota_fiscal = id_nota;
  IF v_erro IS NOT NULL THEN
    RAISE EXCEPTION '%', v_erro;
  END IF;
END;
$$;

-- DENEGAR_NFE_FACADE(note): the tax authority denied the note (situation 'G').
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__denegar_nfe_facade(id_nota numeric)
LANGUAGE sql AS $$
  UPDATE orbex_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = id_nota;
$$;

-- SETARFORMAEMISSAO(note, form, reason): the emission form the note is sent in; a
-- contingency form (any but 1, normal) records the server's time and the reason,
-- the normal form clears both.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__setarformaemissao(p_id_nota numeric, p_forma_emissao numeric,
                                                                        p_justificativa varchar)
LANGUAGE sql AS $$
  UPDATE orbex_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         data_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE localtimestamp(0) END,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END
   WHERE id_nota_fiscal = p_id_nota;
$$;

-- CANCELAR_NFE(note, reprint, justification, date, reason, reception, destination
-- order): the database side of a note's cancellation. The plant's package undoes the
-- note's stock, receivables and order links; the stand-in records its arguments in
-- ORBEX_NFE.CANCELAR_NFE_CHAMADA and keeps the justification and the user on the
-- note. Situation, protocol and XML are written by the console once the e-doc manager
-- confirmed.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__cancelar_nfe(
  id_nota_fiscal numeric, reimprime_nota numeric, justificativa varchar, data_cancelamento timestamp,
  motivo_cancelamento varchar, id_recepcao_fisica numeric, sequencia_pedido_destino numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orbex_nfe.nota_fiscal n WHERE n.id_nota_fiscal = pkg_nota_fiscal__cancelar_nfe.id_nota_fiscal) THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada', pkg_nota_fiscal__cancelar_nfe.id_nota_fiscal;
  END IF;
  INSERT INTO orbex_nfe.cancelar_nfe_chamada (usuario, id_nota_fiscal, reimprime_nota, justificativa, data_cancelamento,
                                              motivo_cancelamento, id_recepcao_fisica, sequencia_pedido_destino)
  VALUES (orbex.pkg_orbex__get_usuario(), pkg_nota_fiscal__cancelar_nfe.id_nota_fiscal, pkg_nota_fiscal__cancelar_nfe.reimprime_nota,
          pkg_nota_fiscal__cancelar_nfe.justificativa, pkg_nota_fiscal__cancelar_nfe.data_cancelamento, pkg_nota_fiscal__cancelar_nfe.motivo_cancelamento,
          pkg_nota_fiscal__cancelar_nfe.id_recepcao_fisica, pkg_nota_fiscal__cancelar_nfe.sequencia_pedido_destino);
  UPDATE orbex_nfe.nota_fiscal n
     SET justificativa_cancelamento = pkg_nota_fiscal__cancelar_nfe.justificativa,
         usuario_cancelamento = orbex.pkg_orbex__get_usuario()
   WHERE n.id_nota_fiscal = pkg_nota_fiscal__cancelar_nfe.id_nota_fiscal;
END
$$;

-- GERAR_NFE(note's source, origin, flag): writes the note's NF-e again from its
-- source document. The stand-in records the call in ORBEX_NFE.GERAR_NFE_CHAMADA.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota numeric, p_origem varchar,
                                                                p_parametro numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_nfe.gerar_nfe_chamada (rotina, codigo, origem, parametro)
  VALUES ('GERAR_NFE', p_sequencial_nota, p_origem, p_parametro);
$$;

-- PKG_ITEM_NOTA.GERAR_ITEM_NFE(item, origin, flag): writes one item of the note again
-- from its source item. The stand-in records the call as GERAR_NFE does.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_item_nota__gerar_item_nfe(p_item numeric, p_origem varchar,
                                                                   p_parametro numeric)
LANGUAGE sql AS $$
  INSERT INTO orbex_nfe.gerar_nfe_chamada (rotina, codigo, origem, parametro)
  VALUES ('GERAR_ITEM_NFE', p_item, p_origem, p_parametro);
$$;

-- Stand-in rule of GERA_CANCELAMENTO_TITULO(title, company, updated value, write-off
-- value): the receivable title is written off by its invoice's cancellation: it gets
-- the company's cancellation write-off type (ORBEX_VEN.PARAMETROS
-- CODIGO_BAIXA_CANCELAMENTO_NOTA), today as its write-off date, and the company's
-- cancellation instruction (CODIGO_INSTRUCAO_CANCELAMENTO) when it has one. A title
-- already written off is refused. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_nfe.pkg_nota_fiscal__gera_cancelamento_titulo(
  p_sequencial_titulo_receber numeric, p_codigo_empresa numeric, p_valor_atualizado numeric, p_valor_baixa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_baixa     varchar;
  v_instrucao numeric;
BEGIN
  SELECT codigo_baixa_cancelamento_nota, codigo_instrucao_cancelamento INTO v_baixa, v_instrucao
    FROM orbex_ven.parametros WHERE codigo_empresa = p_codigo_empresa;
  UPDATE orbex_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0), codigo_tipo_baixa = v_baixa
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber AND data_baixa IS NULL;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O título % não está em aberto.', p_sequencial_titulo_receber;
  END IF;
  IF v_instrucao IS NOT NULL THEN
    INSERT INTO orbex_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber,
                                            observacao)
    VALUES (nextval('orbex_fin.sq_instrucao_titulo'), v_instrucao, p_sequencial_titulo_receber,
            'Cancelamento da nota fiscal');
  END IF;
END $$;
