-- The settlement of receivable titles from their receipts. The screens write only
-- receipt rows (ORBEX_FIN.RECEBIMENTOS_TITULO_RECEBER: invoice, bank-movement and
-- cheque receipts); the database keeps each title's settlement columns in step:
--  - VALOR_RECEBIDO is the net of its receipts;
--  - once the gross amounts of its receipts cover VALOR, DATA_BAIXA, CODIGO_TIPO_BAIXA
--    and USUARIO_BAIXA are those of its latest receipt; while they do not (or when
--    the last receipt goes) the title is open again with those three empty.
-- A receipt for a title that is settled, or that does not exist, is refused. The
-- title row is locked first, so a second workstation settling the same title waits
-- for the first and is then refused instead of settling it twice.

-- Recomputes one title's settlement columns from its receipts.
CREATE OR REPLACE FUNCTION orbex_fin.baixa_titulo_receber__acerta(p_titulo numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_valor   numeric;
  v_qtde    integer;
  v_bruto   numeric;
  v_liquido numeric;
  v_ultimo  record;
BEGIN
  SELECT t.valor INTO v_valor FROM orbex_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_titulo FOR UPDATE;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT count(*), coalesce(sum(r.valor_bruto), 0), coalesce(sum(r.valor_liquido), 0)
    INTO v_qtde, v_bruto, v_liquido
    FROM orbex_fin.recebimentos_titulo_receber r WHERE r.sequencial_titulo_receber = p_titulo;
  IF v_qtde > 0 AND v_bruto >= coalesce(v_valor, 0) THEN
    SELECT r.data, r.codigo_tipo_baixa, r.usuario INTO v_ultimo
      FROM orbex_fin.recebimentos_titulo_receber r
     WHERE r.sequencial_titulo_receber = p_titulo
     ORDER BY r.data DESC NULLS LAST, r.data_criacao DESC NULLS LAST, r.id_recebimento DESC
     LIMIT 1;
    UPDATE orbex_fin.titulo_receber
       SET valor_recebido = v_liquido, data_baixa = coalesce(v_ultimo.data, trunc(localtimestamp(0))),
           codigo_tipo_baixa = v_ultimo.codigo_tipo_baixa,
           usuario_baixa = coalesce(v_ultimo.usuario, upper(session_user::text))
     WHERE sequencial_titulo_receber = p_titulo;
  ELSE
    UPDATE orbex_fin.titulo_receber
       SET valor_recebido = v_liquido, data_baixa = NULL, codigo_tipo_baixa = NULL, usuario_baixa = NULL
     WHERE sequencial_titulo_receber = p_titulo;
  END IF;
END
$$;

-- Before a receipt is written: the title must exist and be open.
CREATE OR REPLACE FUNCTION orbex_fin.trg_recebimento_titulo_receber_antes() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_baixa  timestamp;
  v_numero varchar;
BEGIN
  SELECT t.data_baixa, t.numero_titulo INTO v_baixa, v_numero FROM orbex_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título receber % inexistente.', NEW.sequencial_titulo_receber;
  END IF;
  IF v_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'Título receber % já liquidado.', coalesce(v_numero, NEW.sequencial_titulo_receber::text);
  END IF;
  RETURN NEW;
END
$$;

-- After a receipt is written, changed or removed: settle (or reopen) its title.
CREATE OR REPLACE FUNCTION orbex_fin.trg_recebimento_titulo_receber_depois() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM orbex_fin.baixa_titulo_receber__acerta(OLD.sequencial_titulo_receber);
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') AND (TG_OP = 'INSERT' OR NEW.sequencial_titulo_receber <> OLD.sequencial_titulo_receber
                                        OR NEW.valor_bruto IS DISTINCT FROM OLD.valor_bruto
                                        OR NEW.valor_liquido IS DISTINCT FROM OLD.valor_liquido
                                        OR NEW.data IS DISTINCT FROM OLD.data) THEN
    PERFORM orbex_fin.baixa_titulo_receber__acerta(NEW.sequencial_titulo_receber);
  END IF;
  RETURN NULL;
END
$$;

CREATE TRIGGER recebimento_fatura_antes BEFORE INSERT ON orbex_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_antes();
CREATE TRIGGER recebimento_fatura_depois AFTER INSERT OR UPDATE OR DELETE ON orbex_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_depois();
CREATE TRIGGER recebimento_titulo_antes BEFORE INSERT ON orbex_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_antes();
CREATE TRIGGER recebimento_titulo_depois AFTER INSERT OR UPDATE OR DELETE ON orbex_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_depois();
CREATE TRIGGER recebimento_titulo_cheque_antes BEFORE INSERT ON orbex_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_antes();
CREATE TRIGGER recebimento_titulo_cheque_depois AFTER INSERT OR UPDATE OR DELETE ON orbex_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_recebimento_titulo_receber_depois();

-- A conversion settles its origin titles: each origin item writes the title's receipt
-- (RECEBIMENTO_FATURA with the conversion's key) with the amounts the session staged
-- for it in ORBEX_FIN.WORK_RECEBIMENTO (else its open value, under the first
-- conversion type), dated by the conversion; removing the item removes the receipt.
CREATE OR REPLACE FUNCTION orbex_fin.trg_item_conversao_receber() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    IF OLD.sequencial_titulo_origem IS NOT NULL THEN
      DELETE FROM orbex_fin.recebimento_fatura
       WHERE sequencial_conversao = OLD.sequencial_conversao
         AND sequencial_titulo_receber = OLD.sequencial_titulo_origem;
    END IF;
    RETURN NULL;
  END IF;
  IF NEW.sequencial_titulo_origem IS NULL THEN
    RETURN NULL;
  END IF;
  INSERT INTO orbex_fin.recebimento_fatura
    (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
     conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, data, sequencial_conversao)
  SELECT NEW.sequencial_titulo_origem,
         coalesce(w.codigo_tipo_baixa, (SELECT b.codigo_tipo_baixa FROM orbex_fin.tipo_baixa b
                                         WHERE b.tipo = 'V' AND b.receber = 1 ORDER BY b.codigo_tipo_baixa LIMIT 1)),
         coalesce(w.valor_bruto, orbex_fin.pkg_titulo_receber__valor_aberto(NEW.sequencial_titulo_origem)),
         coalesce(w.valor_liquido, orbex_fin.pkg_titulo_receber__valor_aberto(NEW.sequencial_titulo_origem)),
         coalesce(w.acrescimo1, 0), coalesce(w.acrescimo2, 0), coalesce(w.desconto1, 0), coalesce(w.desconto2, 0),
         w.conta_acrescimo1, w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2,
         coalesce(c.data, trunc(localtimestamp(0))), NEW.sequencial_conversao
    FROM (SELECT 1) um
    LEFT JOIN orbex_fin.conversao_titulo_receber c ON c.sequencial_conversao = NEW.sequencial_conversao
    LEFT JOIN LATERAL (SELECT * FROM orbex_fin.work_recebimento x
                        WHERE x.sequencial_titulo_receber = NEW.sequencial_titulo_origem
                        ORDER BY x.sequencial_movimento_bancario LIMIT 1) w ON true;
  RETURN NULL;
END
$$;
CREATE TRIGGER item_conversao_receber_baixa AFTER INSERT OR DELETE ON orbex_fin.item_conversao_receber
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.trg_item_conversao_receber();
