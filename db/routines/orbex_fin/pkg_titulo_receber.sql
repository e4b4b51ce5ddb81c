-- ORBEX_FIN.PKG_TITULO_RECEBER and the financial functions the receivable screens call.
--
-- A title is settled on its DATA_BAIXA, which the database sets from the title's
-- receipts (db/routines/orbex_fin/baixa_titulo_receber.sql); titles settled before
-- receipts were kept have a DATA_BAIXA and no receipt. What a settled title received
-- is VALOR_RECEBIDO when it is above 0, else VALOR. An open title owes VALOR less the
-- gross amounts of its receipts (ORBEX_FIN.RECEBIMENTOS_TITULO_RECEBER).
-- A title is late on a date after its due date while it is open on that date; late,
-- it owes MULTA percent of VALOR once and MORA_DIARIA (an amount) for each day late.
-- The updated value is the open value less the rebate plus what a late title owes.
-- The settlement's advances and the payables read VALOR_ABERTO: its results for a
-- title without receipts (VALOR while open, 0 once settled) are the plant's.

-- The gross amount the receipts of a title settled, up to the end of a date (all of
-- them without a date).
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_recebido_bruto(p_titulo numeric, p_data timestamp DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce((SELECT sum(r.valor_bruto) FROM orbex_fin.recebimentos_titulo_receber r
                    WHERE r.sequencial_titulo_receber = p_titulo
                      AND (p_data IS NULL OR trunc(r.data) <= trunc(p_data))), 0);
END
$$;

-- VALOR_LIQUIDADO(title, date, index): what was settled by the end of the date (the
-- index is the currency asked for; the stand-in keeps every title in its own).
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_liquidado(p_titulo numeric, p_data timestamp, p_indice numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN r.data_baixa IS NOT NULL AND trunc(r.data_baixa) <= trunc(p_data)
                               THEN CASE WHEN coalesce(r.valor_recebido, 0) > 0 THEN r.valor_recebido ELSE r.valor END
                               ELSE orbex_fin.pkg_titulo_receber__valor_recebido_bruto(r.sequencial_titulo_receber, p_data) END
                     FROM orbex_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo), 0)
$$;
-- VALOR_ABERTO(title): what an unpaid title still owes of VALOR, 0 of a paid one.
-- The functions that every row of a list calls are PL/pgSQL: their statements are
-- planned once per session, where an SQL function's are planned at every call.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_aberto(p_titulo numeric)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
BEGIN
  SELECT t.valor, t.data_baixa INTO r FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND OR r.data_baixa IS NOT NULL THEN
    RETURN 0;
  END IF;
  RETURN greatest(coalesce(r.valor, 0) - orbex_fin.pkg_titulo_receber__valor_recebido_bruto(p_titulo), 0);
END
$$;
-- VALOR_ABERTO(title, date): the same as open on that date: VALOR less the receipts
-- up to the date while the title was not paid by the end of the date, else 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_aberto(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
BEGIN
  SELECT t.valor, t.data_baixa INTO r FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND OR (r.data_baixa IS NOT NULL AND trunc(r.data_baixa) <= trunc(p_data)) THEN
    RETURN 0;
  END IF;
  RETURN greatest(coalesce(r.valor, 0) - orbex_fin.pkg_titulo_receber__valor_recebido_bruto(p_titulo, p_data), 0);
END
$$;
-- VALOR_RECEBIDO_NOMINAL(title): what was received at face value: VALOR once paid, else 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_recebido_nominal(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT r.valor - orbex_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber)
                     FROM orbex_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo), 0)
$$;
-- VALOR_MULTA(title, date): the fine a title late on that date owes, else 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_multa(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
BEGIN
  SELECT t.valor, t.multa, t.data_vencimento INTO r FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND OR NOT (trunc(r.data_vencimento) < trunc(p_data))
     OR orbex_fin.pkg_titulo_receber__valor_aberto(p_titulo, p_data) <= 0 THEN
    RETURN 0;
  END IF;
  RETURN round(r.valor * coalesce(r.multa, 0) / 100, 2);
END
$$;
-- VALOR_MORA(title, date): the daily interest a title late on that date owes, else 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_mora(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
BEGIN
  SELECT t.mora_diaria, t.data_vencimento INTO r FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND OR NOT (trunc(r.data_vencimento) < trunc(p_data))
     OR orbex_fin.pkg_titulo_receber__valor_aberto(p_titulo, p_data) <= 0 THEN
    RETURN 0;
  END IF;
  RETURN round(coalesce(r.mora_diaria, 0) * (trunc(p_data)::date - trunc(r.data_vencimento)::date), 2);
END
$$;
-- VALOR_ATUALIZADO(title, date): open value less the rebate plus fine and interest
-- (the fine and interest as VALOR_MULTA and VALOR_MORA reckon them, from one reading
-- of the title).
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_atualizado(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
  r        record;
  v_aberto numeric;
BEGIN
  SELECT t.valor, t.data_baixa, t.multa, t.mora_diaria, t.data_vencimento, t.abatimento INTO r
    FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  IF NOT FOUND OR (r.data_baixa IS NOT NULL AND trunc(r.data_baixa) <= trunc(p_data)) THEN
    RETURN 0;
  END IF;
  v_aberto := greatest(coalesce(r.valor, 0) - orbex_fin.pkg_titulo_receber__valor_recebido_bruto(p_titulo, p_data), 0);
  IF v_aberto = 0 THEN
    RETURN 0;
  END IF;
  IF trunc(r.data_vencimento) < trunc(p_data) THEN
    v_aberto := v_aberto + round(r.valor * coalesce(r.multa, 0) / 100, 2)
                + round(coalesce(r.mora_diaria, 0) * (trunc(p_data)::date - trunc(r.data_vencimento)::date), 2);
  END IF;
  RETURN v_aberto - coalesce(r.abatimento, 0);
END
$$;
-- VALOR_ATUALIZADO(title): the same today.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_atualizado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT orbex_fin.pkg_titulo_receber__valor_atualizado(p_titulo, trunc(localtimestamp(0)))
$$;
-- VALOR_CANCELADO(title): the write-offs of the title that were cancelled.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_cancelado(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(h.valor), 0) FROM orbex_fin.historico_cancelamento_liquida h
   WHERE h.tipo = 'R' AND h.id_documento = p_titulo
$$;
-- ORBEX_FIN.VALOR_TITULO_LUCRO_PERDA(title, date): the open value on the date in the
-- national currency at the rate of the title's profit-and-loss index on that date.
CREATE OR REPLACE FUNCTION orbex_fin.valor_titulo_lucro_perda(p_titulo numeric, p_data timestamp)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT round(orbex_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber, p_data)
                                * orbex_fin.valor_indice(coalesce(r.codigo_indice_lucro_perda, r.codigo_indice), p_data), 2)
                     FROM orbex_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo), 0)
$$;
-- ORBEX_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(local company, date): a due date that
-- falls on a Saturday or Sunday moves to the Monday after; any other stays (the time
-- of day is dropped). The local company has no calendar of its own here.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_financeiro__vencimento_prorrogado(p_empresa numeric, p_data timestamp)
RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE extract(isodow FROM p_data)
           WHEN 6 THEN trunc(p_data) + interval '2 days'
           WHEN 7 THEN trunc(p_data) + interval '1 day'
           ELSE trunc(p_data) END::timestamp(0)
$$;
-- The company rule of the receivable screens: a row of company P belongs to company C
-- when P is C or one of the companies of which C is a branch (ORBEX_FIS.FILIAL).
CREATE OR REPLACE FUNCTION orbex_fin.pertence_empresa(p_empresa_linha numeric, p_empresa numeric)
RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT p_empresa_linha = p_empresa
      OR p_empresa_linha IN (SELECT f.codigo_empresa FROM orbex_fis.filial f WHERE f.codigo_empresa_filial = p_empresa)
$$;

-- GERANOSSONUMERO(title): gives the title its nosso número (NUMERO_TITULO_BANCO). The
-- range is the one of the title's correspondent bank and account when it has a
-- correspondent bank, else of its bank and its own account (the bank's default account
-- when it names none). The bank's TIPO_NUMERACAO_BOLETO ('B' when null) says whose
-- counter is drawn: the bank's NUMERO_BOLETO ('B') or the account's ('C'); the next
-- number is one above the last, and never below the account's NOSSO_NUMERO_INI. The
-- counter's row is updated first, so a second workstation waits for the first one's
-- commit and draws the number after it: a number is never handed out twice. A title
-- that already has its number keeps it (the bank knows the title by it).
CREATE OR REPLACE PROCEDURE orbex_fin.pkg_titulo_receber__geranossonumero(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo  orbex_fin.titulo_receber%ROWTYPE;
  v_banco   numeric;
  v_conta   numeric;
  v_tipo    varchar;
  v_inicio  numeric;
  v_numero  numeric;
BEGIN
  SELECT * INTO v_titulo FROM orbex_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  IF nullif(trim(coalesce(v_titulo.numero_titulo_banco, '.')), '.') IS NOT NULL THEN
    RETURN;
  END IF;
  IF v_titulo.banco_correspondente IS NOT NULL THEN
    v_banco := v_titulo.banco_correspondente;
    v_conta := v_titulo.seq_conta_correspondente;
  ELSE
    v_banco := v_titulo.codigo_banco;
    v_conta := coalesce(v_titulo.sequencial_conta_corrente,
                        (SELECT b.sequencial_conta_corrente FROM orbex_fin.banco b WHERE b.codigo_banco = v_titulo.codigo_banco));
  END IF;
  SELECT coalesce(b.tipo_numeracao_boleto, 'B') INTO v_tipo FROM orbex_fin.banco b WHERE b.codigo_banco = v_banco;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Banco % do título % não cadastrado.', v_banco, p_sequencial_titulo_receber;
  END IF;
  SELECT coalesce(c.nosso_numero_ini, 1) INTO v_inicio FROM orbex_fin.conta_corrente c WHERE c.sequencial_conta_corrente = v_conta;
  v_inicio := coalesce(v_inicio, 1);
  IF v_tipo = 'C' THEN
    UPDATE orbex_fin.conta_corrente
       SET numero_boleto = greatest(coalesce(numero_boleto, 0) + 1, v_inicio)
     WHERE sequencial_conta_corrente = v_conta
    RETURNING numero_boleto INTO v_numero;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'Conta corrente do título % não cadastrada.', p_sequencial_titulo_receber;
    END IF;
  ELSE
    UPDATE orbex_fin.banco
       SET numero_boleto = greatest(coalesce(numero_boleto, 0) + 1, v_inicio)
     WHERE codigo_banco = v_banco
    RETURNING numero_boleto INTO v_numero;
  END IF;
  UPDATE orbex_fin.titulo_receber SET numero_titulo_banco = v_numero::text
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END
$$;

-- PARCELA(title): the installment the boleto prints, three digits: the number after the
-- last "-" of the title's NUMERO_TITULO ("RC-1001-2" gives "002"), "001" when there is none.
CREATE OR REPLACE FUNCTION orbex_fin.parcela(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(lpad(right(orbex.so_numero(substring(t.numero_titulo FROM '-([0-9]+)$')), 3), 3, '0'), '001')
    FROM orbex_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- CODIGO_TRANSACAO(receipt of a bank movement): the transaction code of the write-off
-- as the receipt history shows it: the type's letter, the type and the movement.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__codigo_transacao(p_id_recebimento_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(b.tipo, '') || '-' || coalesce(r.codigo_tipo_baixa, '') || '-'
         || coalesce(r.sequencial_movimento_bancario::text, r.id_recebimento_titulo::text)
    FROM orbex_fin.recebimento_titulo r
    LEFT JOIN orbex_fin.tipo_baixa b ON b.codigo_tipo_baixa = r.codigo_tipo_baixa
   WHERE r.id_recebimento_titulo = p_id_recebimento_titulo
$$;
-- DESCRICAO_TITULO_RECEBER(title): the title's payer as lists show it: the client's
-- name, else the issuing client's, else the title number.
CREATE OR REPLACE FUNCTION orbex_fin.descricao_titulo_receber(p_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(c.razao_social, ce.razao_social, t.numero_titulo)::varchar
    FROM orbex_fin.titulo_receber t
    LEFT JOIN orbex_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN orbex_fin.cliente ce ON ce.codigo_cliente = t.codigo_cliente_emitente
   WHERE t.sequencial_titulo_receber = p_titulo
$$;
-- DESCRICAO_REPRESENTANTE(agent): the agent's name, that of its entity when it has one.
CREATE OR REPLACE FUNCTION orbex_fin.descricao_representante(p_codigo numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(e.nome, r.nome)::varchar
    FROM orbex_fin.representante r
    LEFT JOIN orbex_ven.entidade e ON e.id_entidade = r.id_entidade
   WHERE r.codigo_representante = p_codigo
$$;

-- POSSUI_RETIRADA_BANCO(title): 1 when the title carries the collection instruction
-- that withdraws it from the bank (CODIGO_INSTRUCAO_CANCELAMENTO of the sales
-- parameters of the title's company), else 0.
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__possui_retirada_banco(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM orbex_fin.titulo_receber t
             JOIN orbex_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
             JOIN orbex_fin.instrucao_titulo it ON it.sequencial_titulo_receber = t.sequencial_titulo_receber
                                               AND it.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
            WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber)
         THEN 1 ELSE 0 END
$$;

-- GERA_TITULO_COMPLEMENTAR: the substitute ('S') or complementary ('C') title of a
-- title whose boleto can no longer serve. The new title copies the source's company,
-- client, agent, title species and currency, takes the number, accounting account,
-- charging species, bank, account and due date given, and is worth the source's open
-- value ('VA') or updated value ('VT') today. A conversion of origin 'B' links the
-- source to it; its item settles the source by its open value (the conversion
-- trigger of baixa_titulo_receber.sql). The source is locked first, so a second
-- workstation waits and then finds it settled.
CREATE OR REPLACE PROCEDURE orbex_fin.pkg_titulo_receber__gera_titulo_complementar(
  p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil numeric, p_especie_cobranca numeric,
  p_banco numeric, p_conta_corrente numeric, p_data_vencimento timestamp, p_origem_processo varchar, p_tipo_valor varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_origem    orbex_fin.titulo_receber%ROWTYPE;
  v_valor     numeric;
  v_novo      numeric;
  v_conversao numeric;
BEGIN
  SELECT * INTO v_origem FROM orbex_fin.titulo_receber
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  IF v_origem.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'O título % já foi baixado.', p_sequencial_titulo_receber;
  END IF;
  IF coalesce(p_origem_processo, ' ') NOT IN ('C', 'S') THEN
    RAISE EXCEPTION 'Origem do processo inválida: %.', p_origem_processo;
  END IF;
  IF coalesce(trim(p_numero_titulo), '') = '' THEN
    RAISE EXCEPTION 'Informe o número do novo título.';
  END IF;
  IF p_data_vencimento IS NULL THEN
    RAISE EXCEPTION 'Informe a data de vencimento do novo título.';
  END IF;
  v_valor := CASE p_tipo_valor
               WHEN 'VA' THEN orbex_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber)
               WHEN 'VT' THEN orbex_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber)
             END;
  IF v_valor IS NULL THEN
    RAISE EXCEPTION 'Tipo de valor inválido: %.', p_tipo_valor;
  END IF;
  IF v_valor <= 0 THEN
    RAISE EXCEPTION 'O título % não possui valor em aberto.', p_sequencial_titulo_receber;
  END IF;
  v_novo := nextval('orbex_fin.sq_titulo_receber');
  INSERT INTO orbex_fin.titulo_receber
    (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_empresa_origem, codigo_cliente,
     codigo_cliente_emitente, codigo_representante, sequencial_especie_titulo, codigo_indice, codigo_objeto_custo,
     numero_titulo, codigo_empenho, id_especie_cobranca, codigo_banco, sequencial_conta_corrente,
     data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, numero_titulo_banco, origem, manual)
  VALUES
    (v_novo, v_origem.codigo_empresa, v_origem.codigo_empresa_local, v_origem.codigo_empresa_origem, v_origem.codigo_cliente,
     v_origem.codigo_cliente_emitente, v_origem.codigo_representante, v_origem.sequencial_especie_titulo, v_origem.codigo_indice,
     v_origem.codigo_objeto_custo, trim(p_numero_titulo), p_conta_contabil, p_especie_cobranca, p_banco,
     nullif(p_conta_corrente, 0), trunc(localtimestamp(0)), trunc(p_data_vencimento), trunc(p_data_vencimento), v_valor,
     v_origem.multa, v_origem.mora_diaria, '.', 'O', 0);
  v_conversao := nextval('orbex_fin.sq_conversao_titulo_receber');
  INSERT INTO orbex_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
  VALUES (v_conversao, trunc(localtimestamp(0)), v_origem.codigo_cliente);
  INSERT INTO orbex_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, valor, origem)
  VALUES (v_conversao, p_sequencial_titulo_receber, orbex_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber), 'B');
  INSERT INTO orbex_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino, valor, origem)
  VALUES (v_conversao, v_novo, v_valor, 'B');
END
$$;

-- EXCLUI_TITULO_COMPLEMENTAR: undoes the newest substitute or complementary title of
-- a title exactly: its conversion items (whose removal takes the source's receipt
-- back), the conversion and the new title. Refused while a boleto of the new title is
-- stored, or once the new title has receipts or a conversion of its own.
CREATE OR REPLACE PROCEDURE orbex_fin.pkg_titulo_receber__exclui_titulo_complementar(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_conversao numeric;
  v_novo      numeric;
  v_novos     numeric[];
BEGIN
  PERFORM 1 FROM orbex_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  SELECT max(i.sequencial_conversao) INTO v_conversao FROM orbex_fin.item_conversao_receber i
   WHERE i.sequencial_titulo_origem = p_sequencial_titulo_receber AND i.origem = 'B';
  IF v_conversao IS NULL THEN
    RAISE EXCEPTION 'O título % não possui título complementar ou substituto.', p_sequencial_titulo_receber;
  END IF;
  FOR v_novo IN SELECT i.sequencial_titulo_destino FROM orbex_fin.item_conversao_receber i
                 WHERE i.sequencial_conversao = v_conversao AND i.sequencial_titulo_destino IS NOT NULL LOOP
    PERFORM 1 FROM orbex_fin.titulo_receber WHERE sequencial_titulo_receber = v_novo FOR UPDATE;
    IF EXISTS (SELECT 1 FROM orbex_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = v_novo) THEN
      RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
    END IF;
    IF orbex_fin.pkg_titulo_receber__valor_recebido_bruto(v_novo) > 0
       OR EXISTS (SELECT 1 FROM orbex_fin.item_conversao_receber x WHERE x.sequencial_titulo_origem = v_novo) THEN
      RAISE EXCEPTION 'O título % já possui recebimentos.', v_novo;
    END IF;
  END LOOP;
  SELECT array_agg(i.sequencial_titulo_destino) INTO v_novos FROM orbex_fin.item_conversao_receber i
   WHERE i.sequencial_conversao = v_conversao AND i.sequencial_titulo_destino IS NOT NULL;
  DELETE FROM orbex_fin.item_conversao_receber WHERE sequencial_conversao = v_conversao;
  DELETE FROM orbex_fin.conversao_titulo_receber WHERE sequencial_conversao = v_conversao;
  DELETE FROM orbex_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (coalesce(v_novos, '{}'));
END
$$;

-- VALOR_RECEBIDO_TODOS(title): all the title received so far, by any receipt (what a
-- settled title received, else the gross amount of its receipts).
CREATE OR REPLACE FUNCTION orbex_fin.pkg_titulo_receber__valor_recebido_todos(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN r.data_baixa IS NOT NULL
                               THEN CASE WHEN coalesce(r.valor_recebido, 0) > 0 THEN r.valor_recebido ELSE r.valor END
                               ELSE orbex_fin.pkg_titulo_receber__valor_recebido_bruto(r.sequencial_titulo_receber) END
                     FROM orbex_fin.titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo), 0)
$$;

-- DATA_LIQUIDACAO(title): the day the title last received money: the date of its latest
-- receipt, partial or final (trunc); a title settled without receipts, its DATA_BAIXA;
-- empty while it received nothing. PL/pgSQL: lists call it for every row.
CREATE OR REPLACE FUNCTION orbex_fin.data_liquidacao(p_titulo numeric)
RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_data timestamp;
BEGIN
  SELECT max(trunc(r.data)) INTO v_data FROM orbex_fin.recebimentos_titulo_receber r
   WHERE r.sequencial_titulo_receber = p_titulo;
  IF v_data IS NULL THEN
    SELECT trunc(t.data_baixa) INTO v_data FROM orbex_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  END IF;
  RETURN v_data;
END
$$;
