-- ORBEX_PEC.PKG_ACERTO.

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
