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

-- DESFAZER_NOTA(bill): undoes the documents generated for the bill: its payable title
-- or incoming invoice and its receivable title are removed and the bill forgets them
-- (and the outgoing freight invoice recorded on it). A title already paid or received
-- is kept and the undo refused, so no settled money disappears.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__desfazer_nota(p_id_frete_ctrc numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  f record;
BEGIN
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos)
  VALUES ('PKG_FRETE_CTRC.DESFAZER_NOTA', p_id_frete_ctrc::text);
  SELECT * INTO f FROM orbex_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Frete % não encontrado.', p_id_frete_ctrc;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_fin.titulo_pagar t
              WHERE t.sequencial_titulo_pagar = f.sequencial_titulo_pagar
                 OR (f.sequencial_nota_entrada IS NOT NULL AND t.sequencial_nota_entrada = f.sequencial_nota_entrada)
             HAVING bool_or(t.data_baixa IS NOT NULL OR coalesce(t.valor_pago, 0) <> 0)) THEN
    RAISE EXCEPTION 'O título a pagar do CTRC % já foi baixado; os documentos do frete não podem ser desfeitos.', f.numero_ctrc;
  END IF;
  IF EXISTS (SELECT 1 FROM orbex_fin.titulo_receber t
              WHERE t.sequencial_titulo_receber = f.sequencial_titulo_receber
                AND (t.data_baixa IS NOT NULL OR coalesce(t.valor_recebido, 0) <> 0)) THEN
    RAISE EXCEPTION 'O título a receber do CTRC % já foi baixado; os documentos do frete não podem ser desfeitos.', f.numero_ctrc;
  END IF;
  DELETE FROM orbex_fin.titulo_pagar WHERE sequencial_titulo_pagar = f.sequencial_titulo_pagar;
  IF f.sequencial_nota_entrada IS NOT NULL THEN
    DELETE FROM orbex_fin.titulo_pagar WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
    DELETE FROM orbex_mat.nota_entrada WHERE sequencial_nota_entrada = f.sequencial_nota_entrada;
  END IF;
  DELETE FROM orbex_fin.titulo_receber WHERE sequencial_titulo_receber = f.sequencial_titulo_receber;
  UPDATE orbex_pec.frete_ctrc
     SET sequencial_nota_entrada = NULL, sequencial_nota_saida_frete = NULL,
         sequencial_titulo_pagar = NULL, sequencial_titulo_receber = NULL
   WHERE id_frete_ctrc = p_id_frete_ctrc;
END $$;

-- GERA_NOTA(bill, payable cost object, payable remark, payable due date, receivable
-- cost object, collection kind, receivable due date, receivable remark, receivable
-- account, payable account): the documents of the bill from its title data, for the
-- bill's total. The ten arguments are recorded in this order separated by "|".
-- The payable side (a payable account given): a payable title to the company's freight
-- supplier (FORNECEDOR_TITULO_FRETE), or, while gerar_titulo_frete_ctrc is not 1 (the
-- side then only applies to an affiliated bill), an incoming invoice of that supplier
-- with the bill's number under the freight species and series, and its payable title.
-- The receivable side (a collection kind given): a receivable title to the customer
-- of the paying party (the sender when QUEMPAGA is 0, else the recipient). A side
-- passed as 0 is not generated. A bill that already has documents is refused: its
-- documents are undone first.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_frete_ctrc__gera_nota(
    p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao varchar, p_vencimento_pagar timestamp,
    p_objeto_custo_receber numeric, p_especie_cobranca_receber numeric, p_vencimento_receber timestamp,
    p_observacao_receber varchar, p_empenho_receber numeric, p_empenho_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  f record;
  par record;
  v_cliente numeric;
  v_nota numeric;
  v_titulo numeric;
  v_receber numeric;
  v_gera_titulo numeric;
BEGIN
  SELECT * INTO f FROM orbex_pec.frete_ctrc WHERE id_frete_ctrc = p_id_frete_ctrc FOR UPDATE;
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
  IF f.sequencial_titulo_pagar IS NOT NULL OR f.sequencial_nota_entrada IS NOT NULL OR f.sequencial_titulo_receber IS NOT NULL THEN
    RAISE EXCEPTION 'Os documentos do CTRC % já foram gerados.', f.numero_ctrc;
  END IF;

  IF coalesce(p_empenho_pagar, 0) <> 0 THEN
    SELECT p.fornecedor_titulo_frete, p.especie_nota_frete, p.serie_nota_frete INTO par
      FROM orbex_ven.parametros p WHERE p.codigo_empresa = f.codigo_empresa;
    IF par.fornecedor_titulo_frete IS NULL THEN
      RAISE EXCEPTION 'Fornecedor Nota/Título não Configurado para a empresa %.', f.codigo_empresa;
    END IF;
    SELECT coalesce(c.gerar_titulo_frete_ctrc, 0) INTO v_gera_titulo FROM orbex.config_orbex c LIMIT 1;
    IF coalesce(v_gera_titulo, 0) <> 1 THEN
      v_nota := nextval('orbex_mat.sq_nota_entrada');
      INSERT INTO orbex_mat.nota_entrada (
          sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao,
          data_entrada, total_produtos, valor_total, situacao, origem, codigo_objeto_custo, codigo_empenho, observacoes)
      VALUES (v_nota, f.codigo_empresa, par.fornecedor_titulo_frete, f.numero_ctrc, par.serie_nota_frete,
              coalesce(par.especie_nota_frete, 'CTRC'), f.data_emissao, trunc(LOCALTIMESTAMP(0)), coalesce(f.valor_total, 0),
              coalesce(f.valor_total, 0), 'F', 'E', nullif(p_objeto_custo_pagar, 0), p_empenho_pagar, p_observacao);
    END IF;
    v_titulo := nextval('orbex_fin.sq_titulo_pagar');
    INSERT INTO orbex_fin.titulo_pagar (
        sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
        numero_titulo, origem, data_emissao, data_vencimento, data_vencimento_original, valor, valor_total, valor_aberto,
        codigo_empenho, codigo_objeto_custo, documento, observacao, usuario_criacao)
    VALUES (v_titulo, f.codigo_empresa, f.codigo_empresa, par.fornecedor_titulo_frete, v_nota, f.numero_ctrc::text,
            CASE WHEN v_nota IS NULL THEN 'D' ELSE 'M' END, f.data_emissao, trunc(p_vencimento_pagar),
            trunc(p_vencimento_pagar), coalesce(f.valor_total, 0), coalesce(f.valor_total, 0), coalesce(f.valor_total, 0),
            p_empenho_pagar, nullif(p_objeto_custo_pagar, 0), 'CTRC ' || f.numero_ctrc || coalesce('/' || f.serie, ''),
            p_observacao, upper(session_user));
  END IF;

  IF coalesce(p_especie_cobranca_receber, 0) <> 0 THEN
    SELECT min(c.codigo_cliente) INTO v_cliente FROM orbex_fin.cliente c
     WHERE c.id_entidade = CASE WHEN coalesce(f.quempaga, 0) = 0 THEN f.id_entidade_remetente ELSE f.id_entidade_destinatario END;
    IF v_cliente IS NULL THEN
      RAISE EXCEPTION 'O pagador do CTRC % não está cadastrado como cliente.', f.numero_ctrc;
    END IF;
    v_receber := nextval('orbex_fin.sq_titulo_receber');
    INSERT INTO orbex_fin.titulo_receber (
        sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, id_especie_cobranca, numero_titulo,
        data_emissao, data_vencimento, data_vencimento_original, valor, codigo_empenho, codigo_objeto_custo, origem, manual,
        observacao, usuario_criacao, data_criacao)
    VALUES (v_receber, f.codigo_empresa, f.codigo_empresa, v_cliente, p_especie_cobranca_receber, f.numero_ctrc::text,
            f.data_emissao, trunc(p_vencimento_receber), trunc(p_vencimento_receber), coalesce(f.valor_total, 0),
            nullif(p_empenho_receber, 0), nullif(p_objeto_custo_receber, 0), 'D', 1, p_observacao_receber,
            upper(session_user), LOCALTIMESTAMP(0));
  END IF;

  UPDATE orbex_pec.frete_ctrc
     SET sequencial_nota_entrada = v_nota, sequencial_titulo_pagar = v_titulo, sequencial_titulo_receber = v_receber
   WHERE id_frete_ctrc = p_id_frete_ctrc;
END $$;

-- GERAR_FRETE(shipping list, sender, price, nature of cargo, who pays, remark, carrier,
-- weight considered, value per ton, weight of the invoices, kind of freight): one
-- pending bill for each outgoing invoice of the shipping list whose key stands under
-- key 1 of ORBEX.CLAUSULA_IN and that has no bill yet. Each bill takes the invoice's
-- company, number and total, the sender, price, nature, payer, remark, carrier and
-- kind given, the invoice's client as recipient (its address as printed), the sender's
-- city as collection and the recipient's as delivery city (the entity's own city, else
-- that of its postal code), and the share of the weight considered that its invoice's item weight
-- has in the weight of the invoices (all of it when that weight is 0); its freight
-- value is that weight in tons times the value per ton, to the cent. Bills are
-- numbered after the highest number in use in the invoice's company's numbering, as
-- the bill editor numbers: the company's own bills when it numbers on its own
-- (CONTROLA_CTRC_EMPRESA 1, or electronic bills in production), else the bills of every
-- company that shares the numbering; under the editor's transaction lock, so that two
-- generations or a generation and an editor never share a number. The arguments are recorded in order,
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
             WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) peso_itens,
           des.id_entidade id_destinatario, trim(concat_ws(' ', des.endereco, des.numero)) endereco_destinatario,
           cd.descricao cidade_destinatario, des.uf uf_destinatario, cd.id_cidade id_cidade_entrega,
           (SELECT coalesce(rem.id_cidade, (SELECT cr.codigo_cidade FROM orbex_fin.cep cr WHERE cr.cep = rem.cep))
              FROM orbex_ven.entidade rem WHERE rem.id_entidade = p_id_entidade_remetente) id_cidade_coleta
      FROM orbex_mat.nota_saida ns
      LEFT JOIN orbex_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente
      LEFT JOIN orbex_ven.entidade des ON des.id_entidade = cl.id_entidade
      LEFT JOIN orbex_fin.cidade cd
        ON cd.id_cidade = coalesce(des.id_cidade, (SELECT c.codigo_cidade FROM orbex_fin.cep c WHERE c.cep = des.cep))
     WHERE ns.sequencial_romaneio = p_sequencial_romaneio
       AND ns.sequencial_nota_saida IN (SELECT c.numero FROM orbex.clausula_in c WHERE c.chave = 1)
       AND NOT EXISTS (SELECT 1 FROM orbex_pec.frete_ctrc f WHERE f.sequencial_nota_saida = ns.sequencial_nota_saida)
     ORDER BY ns.nota_saida, ns.sequencial_nota_saida
  LOOP
    v_peso := CASE WHEN coalesce(p_peso_nota, 0) = 0 THEN coalesce(p_considerar_peso, 0)
                   ELSE round(coalesce(p_considerar_peso, 0) * r.peso_itens / p_peso_nota, 3) END;
    SELECT coalesce(max(f.numero_ctrc), 0) + 1 INTO v_numero
      FROM orbex_pec.frete_ctrc f
     WHERE CASE WHEN EXISTS (SELECT 1 FROM orbex_ven.parametros p
                               WHERE p.codigo_empresa = r.codigo_empresa
                                 AND (coalesce(p.controla_ctrc_empresa, 0) = 1
                                      OR (coalesce(p.utiliza_cte, 0) = 1 AND coalesce(p.identificacao_ambiente_cte, 0) = 1)))
                THEN f.codigo_empresa = r.codigo_empresa
                ELSE f.codigo_empresa IN (SELECT p.codigo_empresa FROM orbex_ven.parametros p
                                            WHERE coalesce(p.controla_ctrc_empresa, 0) = 0)
           END;
    INSERT INTO orbex_pec.frete_ctrc (
        id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, sequencial_nota_saida,
        nota_saida_transportada, sequencial_romaneio, id_entidade_remetente, id_entidade_destinatario,
        endereco_destinatario, cidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega,
        id_preco_frete, id_natureza_carga,
        quempaga, observacao, transportadora, peso_frete, peso_fatura, total_fatura, tipo_preco, valor_subtotal,
        base_calculo, valor_total, nota_propria, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem)
    VALUES (
        nextval('orbex_pec.sq_frete_ctrc'), r.codigo_empresa, v_numero, 'U', trunc(LOCALTIMESTAMP(0)),
        trunc(LOCALTIMESTAMP(0)), r.sequencial_nota_saida, r.nota_saida, p_sequencial_romaneio,
        p_id_entidade_remetente, r.id_destinatario, r.endereco_destinatario, r.cidade_destinatario,
        r.uf_destinatario, r.id_cidade_coleta, r.id_cidade_entrega, nullif(p_id_preco_frete, 0), p_id_natureza_carga, p_quem_paga,
        upper(p_observacao), p_sequencial_transportadora, v_peso, r.peso_itens, r.valor_total, p_tipo_frete,
        round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2), round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2),
        round(v_peso / 1000 * coalesce(p_valor_frete, 0), 2), 1, 'N', 0, 'P', 'I');
  END LOOP;
END $$;
