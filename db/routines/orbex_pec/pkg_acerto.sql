-- ORBEX_PEC.PKG_ACERTO: the settlements' routines the module calls.

-- CANCELAR_NOTA(invoice, answer): cancels the incoming invoice of a settlement and
-- marks its settlement cancelled. With answer 1 a new invoice for reprinting takes
-- its place: a copy of the invoice (new key, password and the next number of its
-- species and series, situation 'F', not printed) with copies of its species lines,
-- to which the settlement is moved back, not cancelled. Does not commit.
CREATE OR REPLACE PROCEDURE orbex_pec.pkg_acerto__cancelar_nota(p_sequencial_nota_entrada numeric, p_resposta numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nova numeric;
  v_nota orbex_mat.nota_entrada%ROWTYPE;
  v_item orbex_pec.item_especie_nota%ROWTYPE;
BEGIN
  SELECT * INTO v_nota FROM orbex_mat.nota_entrada WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  UPDATE orbex_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  UPDATE orbex_pec.acerto SET cancelado = 1 WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF p_resposta = 1 THEN
    v_nova := nextval('orbex_mat.sq_nota_entrada');
    v_nota.sequencial_nota_entrada := v_nova;
    v_nota.senha := nextval('orbex_mat.sq_senha_nota');
    v_nota.situacao := 'F';
    v_nota.uso_interno := NULL;
    v_nota.id_nota_fiscal := NULL;
    SELECT coalesce(max(nota_entrada), 0) + 1 INTO v_nota.nota_entrada
      FROM orbex_mat.nota_entrada
     WHERE codigo_empresa = v_nota.codigo_empresa AND serie = v_nota.serie
       AND upper(especie) = upper(v_nota.especie);
    INSERT INTO orbex_mat.nota_entrada SELECT (v_nota).*;
    FOR v_item IN SELECT * FROM orbex_pec.item_especie_nota
                    WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
                    ORDER BY id_item_especie_nota LOOP
      v_item.id_item_especie_nota := nextval('orbex_pec.sq_item_especie_nota');
      v_item.sequencial_nota_entrada := v_nova;
      INSERT INTO orbex_pec.item_especie_nota SELECT (v_item).*;
    END LOOP;
    UPDATE orbex_pec.acerto SET cancelado = 0, sequencial_nota_entrada = v_nova
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  END IF;
END $$;

-- CONCATENA_NOTA_ENTRADA_ACERTO(settlement): the settlement's incoming invoices as
-- "number/series", comma-separated in number order: those of its invoice lines
-- (ACERTO_NOTA_FISCAL), else its own SEQUENCIAL_NOTA_ENTRADA; null when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__concatena_nota_entrada_acerto(p_id_acerto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  WITH notas AS (
    SELECT DISTINCT ne.nota_entrada, ne.serie
      FROM orbex_pec.acerto_nota_fiscal anf
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
     WHERE anf.id_acerto = p_id_acerto
    UNION
    SELECT ne.nota_entrada, ne.serie
      FROM orbex_pec.acerto a
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.sequencial_nota_entrada
     WHERE a.id_acerto = p_id_acerto
       AND NOT EXISTS (SELECT 1 FROM orbex_pec.acerto_nota_fiscal x WHERE x.id_acerto = a.id_acerto))
  SELECT string_agg(nota_entrada::text || '/' || coalesce(serie, ''), ', ' ORDER BY nota_entrada)::varchar
    FROM notas
$$;

-- IMPRIME_DESPESAS_ACESSORIAS(order): 1 when the order's company prints the
-- accessory expenses on the order's invoice (IMPRIME_DESPESAS_ACESSORIAS_OC of its
-- parameters) and the order does not set them aside
-- (DESCONSIDERA_DESPESA_ACESSORIA 1); else 0.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__imprime_despesas_acessorias(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT CASE WHEN coalesce(p.imprime_despesas_acessorias_oc, 0) = 1
                                AND coalesce(o.desconsidera_despesa_acessoria, 0) <> 1 THEN 1 ELSE 0 END
                     FROM orbex_pec.ordem_compra_gado o
                     JOIN orbex_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)::numeric
$$;

-- TFSA_UTILIZA(order): 1 when the order's company charges the farm-sanitation
-- levy (UTILIZA_TFSA of its parameters); else 0.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__tfsa_utiliza(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT coalesce(p.utiliza_tfsa, 0)
                     FROM orbex_pec.ordem_compra_gado o
                     JOIN orbex_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
                    WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), 0)::numeric
$$;

-- VALOR_DEVOLUCAO_ACERTO(settlement): the value of its returns (the sum of
-- VALOR_TOTAL of its ACERTO_DEVOLUCAO rows); 0 when none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__valor_devolucao_acerto(p_id_acerto numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(d.valor_total), 0)::numeric
    FROM orbex_pec.acerto_devolucao d
   WHERE d.id_acerto = p_id_acerto
$$;

-- NUMERO_MAPA_INCENTIVO_PRECOCE(settlement): the number of the state's early-slaughter
-- incentive map that covers the settlement's precocious animals, as the settlement
-- stores it; null when it has none.
CREATE OR REPLACE FUNCTION orbex_pec.pkg_acerto__numero_mapa_incentivo_precoce(p_id_acerto numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT trim(numero_mapa_incentivo_precoce) FROM orbex_pec.acerto WHERE id_acerto = p_id_acerto
$$;
