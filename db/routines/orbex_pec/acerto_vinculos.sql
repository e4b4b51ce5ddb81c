-- What the plant's database does by itself around a settlement, which the screens
-- rely on but never write:
-- * A payment line of the settlement's invoice (SITUACAO_PAGAMENTO 'C' with an
--   incoming invoice) owns a payable title: inserting the line creates the title
--   (origin 'M', the invoice's company and supplier, due on the line's date, the
--   line's value, species of title and budget item) and writes its key back into the
--   line; changing the line's value, date, species or budget item changes the title;
--   deleting the line deletes its title (unless the title is a purchase advance's),
--   and deleting the title deletes its line.
-- * A settlement's own incoming invoice is one of its invoice lines: when the save
--   links a settlement that is not a legal-entity one to its invoice (an update of
--   its SEQUENCIAL_NOTA_ENTRADA) and that invoice has no NF-e yet, a line of type 'F' for
--   that invoice is written in ACERTO_NOTA_FISCAL (number, series, species, value of
--   the invoice) and the invoice gets an NF-e row in situation 'D' (typed, not yet
--   sent); the line follows the invoice's value and number, and deleting the invoice
--   deletes its 'F' lines and its NF-e row while that is still 'D'.
-- * A whole slaughter batch (LOTE_ABATE.INTEGRAL 1) is settled once: a link in
--   ACERTO_LOTE to a second settlement that is not cancelled is refused while another
--   live settlement of the same kind holds the batch (partial batches, INTEGRAL 0, may
--   have several; the real settlement, SITUACAO_ACERTO 'R', records beside the
--   ordinary one what was really paid for the same batches).
--   The batch's row is locked first, so two workstations linking it at once are
--   taken one after the other.
-- * ORBEX.PKG_RPL switches the replication mode of the plant's other sites; this
--   database replicates nothing, so both calls only record the mode in the session
--   setting orbex.modo_replicacao ('1' on, '0' off), which tests read to see that a
--   write ran between the two calls.
-- * PKG_ESPECIE_GADO.ESPECIE_GADO names the species of a batch.

ALTER TABLE orbex_mat.nota_entrada ADD COLUMN IF NOT EXISTS icms_rec_origem numeric(15,2) DEFAULT 0;

CREATE OR REPLACE FUNCTION orbex_pec.acerto_forma_pagamento__titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo numeric;
BEGIN
  IF TG_OP = 'INSERT' THEN
    IF NEW.situacao_pagamento = 'C' AND NEW.sequencial_nota_entrada IS NOT NULL
       AND NEW.sequencial_titulo_pagar IS NULL THEN
      v_titulo := nextval('orbex_fin.sq_titulo_pagar');
      INSERT INTO orbex_fin.titulo_pagar
        (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
         numero_titulo, origem, data_emissao, data_vencimento, valor, valor_total, valor_aberto,
         sequencial_especie_titulo, codigo_empenho, documento)
      SELECT v_titulo, ne.codigo_empresa, ne.codigo_empresa, ne.codigo_fornecedor, ne.sequencial_nota_entrada,
             ne.nota_entrada::text || '/' || NEW.id_acerto_forma_pagamento::text, 'M', ne.data_emissao, NEW.data,
             coalesce(NEW.valor, 0), coalesce(NEW.valor, 0), coalesce(NEW.valor, 0),
             NEW.sequencial_especie_titulo, NEW.codigo_empenho, ne.documento
        FROM orbex_mat.nota_entrada ne
       WHERE ne.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
      IF FOUND THEN
        NEW.sequencial_titulo_pagar := v_titulo;
      END IF;
    END IF;
    RETURN NEW;
  END IF;
  -- UPDATE
  IF NEW.sequencial_titulo_pagar IS NOT NULL THEN
    UPDATE orbex_fin.titulo_pagar
       SET valor = coalesce(NEW.valor, 0), valor_total = coalesce(NEW.valor, 0),
           valor_aberto = CASE WHEN data_baixa IS NULL THEN coalesce(NEW.valor, 0) ELSE valor_aberto END,
           data_vencimento = NEW.data, sequencial_especie_titulo = NEW.sequencial_especie_titulo,
           codigo_empenho = NEW.codigo_empenho
     WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar
       AND (valor IS DISTINCT FROM coalesce(NEW.valor, 0) OR data_vencimento IS DISTINCT FROM NEW.data
            OR sequencial_especie_titulo IS DISTINCT FROM NEW.sequencial_especie_titulo
            OR codigo_empenho IS DISTINCT FROM NEW.codigo_empenho);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER acerto_forma_pagamento_titulo
  BEFORE INSERT OR UPDATE ON orbex_pec.acerto_forma_pagamento
  FOR EACH ROW EXECUTE FUNCTION orbex_pec.acerto_forma_pagamento__titulo();

-- Both deletions run after the row is gone, so each side finds nothing left of the
-- other and the pair never loops.
CREATE OR REPLACE FUNCTION orbex_pec.acerto_forma_pagamento__exclui_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  -- A purchase advance's title belongs to the advance, whatever line points at it.
  IF OLD.sequencial_titulo_pagar IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM orbex_pec.adiantamento_compra_gado ad
                      WHERE ad.sequencial_titulo_pagar = OLD.sequencial_titulo_pagar) THEN
    DELETE FROM orbex_fin.titulo_pagar WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  RETURN OLD;
END $$;

CREATE TRIGGER acerto_forma_pagamento_exclui_titulo
  AFTER DELETE ON orbex_pec.acerto_forma_pagamento
  FOR EACH ROW EXECUTE FUNCTION orbex_pec.acerto_forma_pagamento__exclui_titulo();

CREATE OR REPLACE FUNCTION orbex_fin.titulo_pagar__exclui_forma_pagamento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orbex_pec.acerto_forma_pagamento WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  RETURN OLD;
END $$;

CREATE TRIGGER titulo_pagar_exclui_forma_pagamento
  AFTER DELETE ON orbex_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION orbex_fin.titulo_pagar__exclui_forma_pagamento();

-- The settlement's own invoice as its line 'F' and its typed NF-e.
CREATE OR REPLACE FUNCTION orbex_pec.acerto__nota_propria() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_nfe numeric;
BEGIN
  IF NEW.sequencial_nota_entrada IS NULL OR coalesce(NEW.acerto_pessoa_juridica, 0) <> 0
     OR NEW.sequencial_nota_entrada IS NOT DISTINCT FROM OLD.sequencial_nota_entrada THEN
    RETURN NEW;
  END IF;
  -- Only an invoice the save has just written has no NF-e yet; one that already has
  -- its document (moved back by a cancellation, or written whole) keeps its lines.
  IF NOT EXISTS (SELECT 1 FROM orbex_mat.nota_entrada
                  WHERE sequencial_nota_entrada = NEW.sequencial_nota_entrada AND id_nota_fiscal IS NULL) THEN
    RETURN NEW;
  END IF;
  IF OLD.sequencial_nota_entrada IS NOT NULL THEN
    DELETE FROM orbex_pec.acerto_nota_fiscal
     WHERE id_acerto = NEW.id_acerto AND tipo_nota = 'F' AND sequencial_nota_entrada = OLD.sequencial_nota_entrada;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM orbex_pec.acerto_nota_fiscal
                  WHERE id_acerto = NEW.id_acerto AND tipo_nota = 'F'
                    AND sequencial_nota_entrada = NEW.sequencial_nota_entrada) THEN
    INSERT INTO orbex_pec.acerto_nota_fiscal
      (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada, numero_nota, serie, especie,
       modelo_documento_fiscal, valor, data_emissao, data_entrada)
    SELECT nextval('orbex_pec.sq_acerto_nota_fiscal'), NEW.id_acerto, 'F', ne.sequencial_nota_entrada, ne.nota_entrada,
           ne.serie, ne.especie, 5, coalesce(ne.valor_total, 0), ne.data_emissao, ne.data_entrada
      FROM orbex_mat.nota_entrada ne
     WHERE ne.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  END IF;
  v_nfe := nextval('orbex_nfe.sq_nota_fiscal');
  INSERT INTO orbex_nfe.nota_fiscal
    (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente,
     modelo_documento, usuario_criacao, data_criacao, sequencial_nota)
  SELECT v_nfe, ne.codigo_empresa, ne.nota_entrada, ne.serie, ne.especie, 'D', 1, 0, '55',
         upper(session_user), LOCALTIMESTAMP(0), ne.sequencial_nota_entrada
    FROM orbex_mat.nota_entrada ne
   WHERE ne.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  UPDATE orbex_mat.nota_entrada SET id_nota_fiscal = v_nfe WHERE sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  RETURN NEW;
END $$;

CREATE TRIGGER acerto_nota_propria
  AFTER UPDATE OF sequencial_nota_entrada ON orbex_pec.acerto
  FOR EACH ROW EXECUTE FUNCTION orbex_pec.acerto__nota_propria();

CREATE OR REPLACE FUNCTION orbex_mat.nota_entrada__linha_acerto() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP = 'DELETE' THEN
    DELETE FROM orbex_pec.acerto_nota_fiscal WHERE tipo_nota = 'F' AND sequencial_nota_entrada = OLD.sequencial_nota_entrada;
    DELETE FROM orbex_nfe.nota_fiscal WHERE id_nota_fiscal = OLD.id_nota_fiscal AND situacao = 'D';
    RETURN OLD;
  END IF;
  UPDATE orbex_pec.acerto_nota_fiscal
     SET valor = coalesce(NEW.valor_total, 0), numero_nota = NEW.nota_entrada, serie = NEW.serie, especie = NEW.especie
   WHERE tipo_nota = 'F' AND sequencial_nota_entrada = NEW.sequencial_nota_entrada
     AND (valor IS DISTINCT FROM coalesce(NEW.valor_total, 0) OR numero_nota IS DISTINCT FROM NEW.nota_entrada
          OR serie IS DISTINCT FROM NEW.serie OR especie IS DISTINCT FROM NEW.especie);
  RETURN NEW;
END $$;

CREATE TRIGGER nota_entrada_linha_acerto
  AFTER UPDATE OF valor_total, nota_entrada, serie, especie OR DELETE ON orbex_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION orbex_mat.nota_entrada__linha_acerto();

CREATE OR REPLACE PROCEDURE orbex.pkg_rpl__enable_replication_mode()
LANGUAGE plpgsql AS $$ BEGIN PERFORM set_config('orbex.modo_replicacao', '1', false); END $$;
CREATE OR REPLACE PROCEDURE orbex.pkg_rpl__disable_replication_mode()
LANGUAGE plpgsql AS $$ BEGIN PERFORM set_config('orbex.modo_replicacao', '0', false); END $$;

-- ESPECIE_GADO(order, property, batch): the descriptions of the species the batch
-- is invoiced as (the price row's species of the invoice, else the species weighed),
-- comma-separated in name order; null when the batch of that order has none. The
-- property is the order's own in this plant and is not needed to find the rows.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_especie_gado__especie_gado(
  p_id_ordem_compra_gado numeric, p_id_propriedade_rural numeric, p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(d.descricao, ', ' ORDER BY d.descricao)::varchar
    FROM (SELECT DISTINCT e.descricao
            FROM orbex_pec.lote_abate l
            JOIN orbex_pec.lote_abate_preco p ON p.id_lote_abate = l.id_lote_abate
            JOIN orbex_pec.especie_gado e ON e.id_especie_gado = coalesce(p.id_especie_gado_nota, p.id_especie_gado)
           WHERE l.id_lote_abate = p_id_lote_abate
             AND l.id_ordem_compra_gado = p_id_ordem_compra_gado) d
$$;

CREATE OR REPLACE FUNCTION orbex_pec.acerto_lote__unico() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_integral numeric;
  v_situacao varchar;
BEGIN
  SELECT coalesce(integral, 1) INTO v_integral
    FROM orbex_pec.lote_abate WHERE id_lote_abate = NEW.id_lote_abate FOR UPDATE;
  SELECT coalesce(situacao_acerto, 'C') INTO v_situacao FROM orbex_pec.acerto
   WHERE id_acerto = NEW.id_acerto AND coalesce(cancelado, 0) = 0;
  IF NOT FOUND THEN
    RETURN NEW;  -- a cancelled settlement holds nothing
  END IF;
  IF v_integral = 1 AND EXISTS (
       SELECT 1 FROM orbex_pec.acerto_lote al
         JOIN orbex_pec.acerto a ON a.id_acerto = al.id_acerto
        WHERE al.id_lote_abate = NEW.id_lote_abate
          AND al.id_acerto <> NEW.id_acerto
          AND al.id_acerto_lote <> NEW.id_acerto_lote
          AND coalesce(a.cancelado, 0) = 0
          AND coalesce(a.situacao_acerto, 'C') = coalesce(v_situacao, 'C')) THEN
    RAISE EXCEPTION 'O lote de abate % já pertence a outro acerto.', NEW.id_lote_abate
      USING ERRCODE = 'unique_violation';
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER acerto_lote_unico
  BEFORE INSERT OR UPDATE OF id_acerto, id_lote_abate ON orbex_pec.acerto_lote
  FOR EACH ROW EXECUTE FUNCTION orbex_pec.acerto_lote__unico();
