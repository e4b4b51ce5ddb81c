-- ORBEX_PEC.PKG_ACERTO: the incoming invoices behind the invoice lines of a
-- settlement (ACERTO_NOTA_FISCAL). Each call is recorded in LOG_CHAMADA_PACOTE.
-- Neither commits.
--
-- Stand-in rules:
-- * GERA_ACERTO_NOTA_FISCAL(settlement, line): a line of type 'J', 'C' or 'P' without
--   an incoming invoice gets a new one (key from SQ_NOTA_ENTRADA, password from
--   SQ_SENHA_NOTA) of the order's company, the farm owner as supplier, the farm and
--   the order, and an NF-e row in situation 'D' (typed): emitter 1 (a third party)
--   for the farmer's 'J' and 'C', 0 for the plant's own 'P', with the line's access
--   key. The invoice takes the line's number, series, species, dates, value, ICMS
--   base, rate and value, category (CATEGORIA_COMPLEMENTO for 'C', else
--   CATEGORIA_NOTA_PROPRIA) and complement flag ('C'); the line points at it. A line
--   that has its invoice refreshes those values on it and, while the NF-e is still
--   'D', on the NF-e row. The species lines of the line (ACERTO_ESPECIE_COMPLEMENTO)
--   become the invoice's species items, replaced at every call. An unknown line, or
--   one of another settlement, is refused.
-- * RATEIO_FUNRURAL_TRIBUTACAO(settlement): the settlement's VALOR_FUNRURAL spread
--   over the invoices of its lines whose NF-e is neither cancelled nor denied, in
--   proportion to the lines' values, rounded to cents, into each invoice's DESCONTOS;
--   the line of the highest key takes what rounding left.

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__gera_acerto_nota_fiscal(p_id_acerto numeric, p_id_acerto_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_linha orbex_pec.acerto_nota_fiscal%ROWTYPE;
  v_empresa numeric;
  v_fornecedor numeric;
  v_ordem numeric;
  v_propriedade numeric;
  v_nota numeric;
  v_nfe numeric;
  v_categoria numeric;
BEGIN
  CALL orbex_pec.pkg_acerto__registra('gera_acerto_nota_fiscal', p_id_acerto || ',' || p_id_acerto_nota_fiscal);
  SELECT * INTO v_linha FROM orbex_pec.acerto_nota_fiscal
   WHERE id_acerto_nota_fiscal = p_id_acerto_nota_fiscal AND id_acerto = p_id_acerto;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Linha de nota % não pertence ao acerto %.', p_id_acerto_nota_fiscal, p_id_acerto;
  END IF;
  IF v_linha.tipo_nota NOT IN ('J', 'C', 'P') THEN
    RETURN;
  END IF;
  SELECT o.codigo_empresa, o.id_ordem_compra_gado, a.id_propriedade_rural,
         (SELECT min(f.codigo_fornecedor) FROM orbex_mat.fornecedor f WHERE f.id_entidade = pr.id_entidade)
    INTO v_empresa, v_ordem, v_propriedade, v_fornecedor
    FROM orbex_pec.acerto a
    JOIN orbex_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
    LEFT JOIN orbex_pec.propriedade_rural pr ON pr.id_propriedade_rural = a.id_propriedade_rural
   WHERE a.id_acerto = p_id_acerto;
  v_categoria := CASE WHEN v_linha.tipo_nota = 'C' THEN v_linha.categoria_complemento ELSE v_linha.categoria_nota_propria END;
  v_nota := v_linha.sequencial_nota_entrada;
  IF v_nota IS NULL OR NOT EXISTS (SELECT 1 FROM orbex_mat.nota_entrada WHERE sequencial_nota_entrada = v_nota) THEN
    v_nota := nextval('orbex_mat.sq_nota_entrada');
    INSERT INTO orbex_mat.nota_entrada
      (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, senha, situacao, origem,
       acerto_pessoa_juridica, id_propriedade_rural, id_ordem_compra_gado)
    VALUES (v_nota, v_empresa, v_fornecedor, nextval('orbex_mat.sq_senha_nota'), 'F', 'F', 1, v_propriedade, v_ordem);
    v_nfe := nextval('orbex_nfe.sq_nota_fiscal');
    INSERT INTO orbex_nfe.nota_fiscal
      (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, emitente, modelo_documento,
       usuario_criacao, data_criacao, sequencial_nota)
    VALUES (v_nfe, v_empresa, 'D', 1, CASE WHEN v_linha.tipo_nota = 'P' THEN 0 ELSE 1 END, '55',
            upper(session_user), LOCALTIMESTAMP(0), v_nota);
    UPDATE orbex_mat.nota_entrada SET id_nota_fiscal = v_nfe WHERE sequencial_nota_entrada = v_nota;
    UPDATE orbex_pec.acerto_nota_fiscal SET sequencial_nota_entrada = v_nota
     WHERE id_acerto_nota_fiscal = p_id_acerto_nota_fiscal;
  END IF;
  UPDATE orbex_mat.nota_entrada
     SET nota_entrada = v_linha.numero_nota, serie = v_linha.serie, especie = v_linha.especie,
         data_emissao = v_linha.data_emissao, data_entrada = v_linha.data_entrada,
         valor_total = coalesce(v_linha.valor, 0), total_produtos = coalesce(v_linha.valor, 0),
         base_icms = coalesce(v_linha.base_icms, 0), aliquota_icms = coalesce(v_linha.aliquota_icms, 0),
         valor_icms = round(coalesce(v_linha.base_icms, 0) * coalesce(v_linha.aliquota_icms, 0) / 100, 2),
         sequencial_categoria_entrada = v_categoria,
         complemento = CASE WHEN v_linha.tipo_nota = 'C' THEN 1 ELSE 0 END
   WHERE sequencial_nota_entrada = v_nota;
  UPDATE orbex_nfe.nota_fiscal nf
     SET numero_documento = v_linha.numero_nota, serie = v_linha.serie, especie = v_linha.especie,
         chave_acesso = v_linha.chave_acesso
    FROM orbex_mat.nota_entrada ne
   WHERE ne.sequencial_nota_entrada = v_nota AND nf.id_nota_fiscal = ne.id_nota_fiscal AND nf.situacao = 'D';
  DELETE FROM orbex_pec.item_especie_nota WHERE sequencial_nota_entrada = v_nota;
  INSERT INTO orbex_pec.item_especie_nota
    (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total)
  SELECT nextval('orbex_pec.sq_item_especie_nota'), v_nota, e.id_especie_gado, e.quantidade, e.valor_unitario, e.valor_total
    FROM orbex_pec.acerto_especie_complemento e
   WHERE e.id_acerto_nota_fiscal = p_id_acerto_nota_fiscal
   ORDER BY e.id_acerto_especie_complemento;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__rateio_funrural_tributacao(p_id_acerto numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_funrural numeric;
BEGIN
  CALL orbex_pec.pkg_acerto__registra('rateio_funrural_tributacao', p_id_acerto::varchar);
  SELECT coalesce(valor_funrural, 0) INTO v_funrural FROM orbex_pec.acerto WHERE id_acerto = p_id_acerto;
  WITH linhas AS (
    SELECT anf.id_acerto_nota_fiscal id, anf.sequencial_nota_entrada nota, coalesce(anf.valor, 0) valor,
           sum(coalesce(anf.valor, 0)) OVER () total, max(anf.id_acerto_nota_fiscal) OVER () ultima
      FROM orbex_pec.acerto_nota_fiscal anf
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
      JOIN orbex_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal
     WHERE anf.id_acerto = p_id_acerto AND anf.tipo_nota IN ('J', 'C', 'P') AND nf.situacao NOT IN ('C', 'G')),
  partes AS (
    SELECT id, nota, ultima, round(v_funrural * valor / total, 2) parte FROM linhas WHERE total <> 0)
  UPDATE orbex_mat.nota_entrada ne
     SET descontos = CASE WHEN p.id = p.ultima
                          THEN v_funrural - coalesce((SELECT sum(o.parte) FROM partes o WHERE o.id <> o.ultima), 0)
                          ELSE p.parte END
    FROM partes p
   WHERE ne.sequencial_nota_entrada = p.nota;
END $$;

-- What the database does by itself when an invoice line of type 'J', 'C' or 'P' is
-- deleted: its species lines go, and its incoming invoice with its species items and
-- NF-e row while that is still typed ('D'); an invoice whose NF-e went further stays.
CREATE OR REPLACE FUNCTION orbex_pec.acerto_nota_fiscal__exclui_nota() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.tipo_nota NOT IN ('J', 'C', 'P') THEN
    RETURN OLD;
  END IF;
  DELETE FROM orbex_pec.acerto_especie_complemento WHERE id_acerto_nota_fiscal = OLD.id_acerto_nota_fiscal;
  IF OLD.sequencial_nota_entrada IS NOT NULL AND EXISTS (
       SELECT 1 FROM orbex_mat.nota_entrada ne JOIN orbex_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ne.id_nota_fiscal
        WHERE ne.sequencial_nota_entrada = OLD.sequencial_nota_entrada AND nf.situacao = 'D') THEN
    DELETE FROM orbex_pec.item_especie_nota WHERE sequencial_nota_entrada = OLD.sequencial_nota_entrada;
    DELETE FROM orbex_mat.nota_entrada WHERE sequencial_nota_entrada = OLD.sequencial_nota_entrada;
  END IF;
  RETURN OLD;
END $$;

CREATE TRIGGER acerto_nota_fiscal_exclui_nota
  AFTER DELETE ON orbex_pec.acerto_nota_fiscal
  FOR EACH ROW EXECUTE FUNCTION orbex_pec.acerto_nota_fiscal__exclui_nota();
