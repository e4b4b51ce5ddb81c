-- ORBEX_PEC.PKG_ACERTO: the levies of a settlement, its TFSA discount and the
-- precocious-animal incentive item. Every call is recorded in LOG_CHAMADA_PACOTE
-- (routine and arguments), so that a test sees which ran and in what order. None
-- commits.
--
-- Stand-in rules:
-- * CALCULAR_FUNDEPEC / CALCULAR_FUNDEINFRA: with the company's switch on
--   (DESCONTAR_FUNDEPEC, DESCONTAR_FUNDEINFRA), the levy is the company's rate of the
--   settlement's VALOR_BRUTO, rounded to cents, stored with its rate and taken from
--   VALOR_LIQUIDO (a levy already applied is given back first, so calculating twice
--   takes it once). Switch off: nothing changes.
-- * CALCULAR_FUNDESA: with FUNDESA_CALCULAR on, VALOR_FUNDESA_CABECA per head settled
--   (QUANTIDADE_ACERTO of the price rows of the settlement's batches, weight kind of
--   the order), rounded to cents, taken from VALOR_LIQUIDO the same way.
-- * DESFAZER_*: the levy goes back into VALOR_LIQUIDO and becomes 0.
-- * CALCULAR_TFSA(invoice, company): the discount is the company's ALIQUOTA_TFSA of
--   the invoice's VALOR_TOTAL, rounded to cents, in the invoice's DESCONTO_TFSA, and
--   recorded as the occurrence CODIGO_OCORRENCIA_TFSA of origin 'A' of the invoice's
--   settlement (replacing an earlier one). DESFAZER_TFSA clears both.
-- * GERA_ITEM_PRECOCE(company, settlement, invoice, batch): when the company pays
--   the incentive (UTILIZA_NOVILHO_PRECOCE 1) and the batch is precocious with an
--   incentive above 0 not yet used, the invoice gets one item of the company's
--   incentive species (ID_ESPECIE_GADO_NOVILHO), quantity 1, at the batch's
--   incentive, marked as the incentive item (INCENTIVO_PRECOCE 1), and the batch is
--   marked used.

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__registra(p_rotina varchar, p_argumentos varchar)
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.log_chamada_pacote (rotina, argumentos) VALUES (p_rotina, p_argumentos)
$$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__desfazer_fundepec(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('desfazer_fundepec', p_id_acerto || ',' || p_codigo_empresa);
  UPDATE orbex_pec.acerto SET valor_liquido = valor_liquido + coalesce(valor_fundepec, 0), valor_fundepec = 0
   WHERE id_acerto = p_id_acerto;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__calcular_fundepec(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('calcular_fundepec', p_id_acerto || ',' || p_codigo_empresa);
  UPDATE orbex_pec.acerto a
     SET valor_liquido = a.valor_liquido + coalesce(a.valor_fundepec, 0)
                         - round(coalesce(a.valor_bruto, 0) * coalesce(p.aliquota_fundepec, 0) / 100, 2),
         valor_fundepec = round(coalesce(a.valor_bruto, 0) * coalesce(p.aliquota_fundepec, 0) / 100, 2),
         aliquota_fundepec = coalesce(p.aliquota_fundepec, 0)
    FROM orbex_pec.parametros p
   WHERE a.id_acerto = p_id_acerto AND p.codigo_empresa = p_codigo_empresa AND coalesce(p.descontar_fundepec, 0) = 1;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__desfazer_fundeinfra(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('desfazer_fundeinfra', p_id_acerto || ',' || p_codigo_empresa);
  UPDATE orbex_pec.acerto SET valor_liquido = valor_liquido + coalesce(valor_fundeinfra, 0), valor_fundeinfra = 0
   WHERE id_acerto = p_id_acerto;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__calcular_fundeinfra(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('calcular_fundeinfra', p_id_acerto || ',' || p_codigo_empresa);
  UPDATE orbex_pec.acerto a
     SET valor_liquido = a.valor_liquido + coalesce(a.valor_fundeinfra, 0)
                         - round(coalesce(a.valor_bruto, 0) * coalesce(p.aliquota_fundeinfra, 0) / 100, 2),
         valor_fundeinfra = round(coalesce(a.valor_bruto, 0) * coalesce(p.aliquota_fundeinfra, 0) / 100, 2),
         aliquota_fundeinfra = coalesce(p.aliquota_fundeinfra, 0)
    FROM orbex_pec.parametros p
   WHERE a.id_acerto = p_id_acerto AND p.codigo_empresa = p_codigo_empresa AND coalesce(p.descontar_fundeinfra, 0) = 1;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__desfazer_fundesa(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('desfazer_fundesa', p_id_acerto || ',' || p_codigo_empresa);
  UPDATE orbex_pec.acerto SET valor_liquido = valor_liquido + coalesce(valor_fundesa, 0), valor_fundesa = 0
   WHERE id_acerto = p_id_acerto;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__calcular_fundesa(p_id_acerto numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
BEGIN
  CALL orbex_pec.pkg_acerto__registra('calcular_fundesa', p_id_acerto || ',' || p_codigo_empresa);
  SELECT round(coalesce(sum(pr.quantidade_acerto), 0) * coalesce(max(p.valor_fundesa_cabeca), 0), 2) INTO v_valor
    FROM orbex_pec.parametros p
    JOIN orbex_pec.acerto a ON a.id_acerto = p_id_acerto
    JOIN orbex_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
    JOIN orbex_pec.acerto_lote al ON al.id_acerto = a.id_acerto
    JOIN orbex_pec.lote_abate_preco pr ON pr.id_lote_abate = al.id_lote_abate
                                      AND pr.tipo_peso = CASE WHEN coalesce(oc.peso_morto, 0) = 0 THEN 'V' ELSE 'M' END
   WHERE p.codigo_empresa = p_codigo_empresa AND coalesce(p.fundesa_calcular, 0) = 1;
  IF v_valor IS NULL OR NOT EXISTS (SELECT 1 FROM orbex_pec.parametros
                                     WHERE codigo_empresa = p_codigo_empresa AND coalesce(fundesa_calcular, 0) = 1) THEN
    RETURN;
  END IF;
  UPDATE orbex_pec.acerto
     SET valor_liquido = valor_liquido + coalesce(valor_fundesa, 0) - v_valor, valor_fundesa = v_valor
   WHERE id_acerto = p_id_acerto;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__desfazer_tfsa(p_sequencial_nota_entrada numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('desfazer_tfsa', p_sequencial_nota_entrada || ',' || p_codigo_empresa);
  UPDATE orbex_mat.nota_entrada SET desconto_tfsa = 0 WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  DELETE FROM orbex_pec.ocorrencia_acerto oa
   USING orbex_pec.acerto a, orbex_pec.parametros p
   WHERE a.sequencial_nota_entrada = p_sequencial_nota_entrada AND oa.id_acerto = a.id_acerto
     AND p.codigo_empresa = p_codigo_empresa AND oa.codigo_ocorrencia = p.codigo_ocorrencia_tfsa AND oa.origem = 'A';
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__calcular_tfsa(p_sequencial_nota_entrada numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_desconto numeric;
BEGIN
  CALL orbex_pec.pkg_acerto__desfazer_tfsa(p_sequencial_nota_entrada, p_codigo_empresa);
  CALL orbex_pec.pkg_acerto__registra('calcular_tfsa', p_sequencial_nota_entrada || ',' || p_codigo_empresa);
  SELECT round(coalesce(ne.valor_total, 0) * coalesce(p.aliquota_tfsa, 0) / 100, 2) INTO v_desconto
    FROM orbex_mat.nota_entrada ne JOIN orbex_pec.parametros p ON p.codigo_empresa = p_codigo_empresa
   WHERE ne.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_desconto IS NULL THEN
    RETURN;
  END IF;
  UPDATE orbex_mat.nota_entrada SET desconto_tfsa = v_desconto WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  INSERT INTO orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, data, valor, origem)
  SELECT nextval('orbex_pec.sq_ocorrencia_acerto'), a.id_acerto, p.codigo_ocorrencia_tfsa, LOCALTIMESTAMP(0), v_desconto, 'A'
    FROM orbex_pec.acerto a JOIN orbex_pec.parametros p ON p.codigo_empresa = p_codigo_empresa
   WHERE a.sequencial_nota_entrada = p_sequencial_nota_entrada AND p.codigo_ocorrencia_tfsa IS NOT NULL;
END $$;

CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__gera_item_precoce(
  p_codigo_empresa numeric, p_id_acerto numeric, p_sequencial_nota_entrada numeric, p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL orbex_pec.pkg_acerto__registra('gera_item_precoce',
       p_codigo_empresa || ',' || p_id_acerto || ',' || p_sequencial_nota_entrada || ',' || p_id_lote_abate);
  INSERT INTO orbex_pec.item_especie_nota
    (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total,
     incentivo_precoce)
  SELECT nextval('orbex_pec.sq_item_especie_nota'), p_sequencial_nota_entrada, p.id_especie_gado_novilho, 1,
         l.valor_incentivo, l.valor_incentivo, 1
    FROM orbex_pec.lote_abate l JOIN orbex_pec.parametros p ON p.codigo_empresa = p_codigo_empresa
   WHERE l.id_lote_abate = p_id_lote_abate AND coalesce(p.utiliza_novilho_precoce, 0) = 1
     AND coalesce(l.eh_novilho_precoce, 0) = 1 AND coalesce(l.valor_incentivo, 0) > 0
     AND coalesce(l.incentivo_utilizado, 0) <> 1;
  IF FOUND THEN
    UPDATE orbex_pec.lote_abate SET incentivo_utilizado = 1 WHERE id_lote_abate = p_id_lote_abate;
  END IF;
END $$;
