-- ORBEX_MAT.PKG_ITEM_NOTA_SERVICO: the items of a manual outgoing invoice.
--
-- Stand-in rule of RATEIO_VALOR_DESCONTO(invoice): the invoice's discounts (the sum of
-- its NOTA_SAIDA_DESCONTO values) are spread over its items in proportion to their
-- totals, into each item's VALOR_DESCONTO_RATEIO, in whole cents: each item takes the
-- cents of its exact share rounded down, and the cents left over go one each to the
-- items with the largest fractions (the lower key first on a tie), so the shares add
-- up to the discount. Items of no positive total take nothing; without discounts, or
-- when no item has a positive total, every share is 0. The item's own discount
-- (DESCONTO_VALOR) is not touched. It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_item_nota_servico__rateio_valor_desconto(
  p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_centavos numeric;
  v_soma     numeric;
BEGIN
  SELECT round(coalesce(sum(valor), 0) * 100) INTO v_centavos
    FROM orbex_mat.nota_saida_desconto WHERE sequencial_nota_saida = p_sequencial_nota;
  SELECT coalesce(sum(greatest(coalesce(valor_total, 0), 0)), 0) INTO v_soma
    FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota;
  IF v_centavos <= 0 OR v_soma = 0 THEN
    UPDATE orbex_mat.item_nota_servico SET valor_desconto_rateio = 0
     WHERE sequencial_nota_saida = p_sequencial_nota;
    RETURN;
  END IF;
  UPDATE orbex_mat.item_nota_servico i SET valor_desconto_rateio = r.centavos / 100
    FROM (SELECT s.chave,
                 s.inteiro + CASE WHEN row_number() OVER (ORDER BY s.exato - s.inteiro DESC, s.chave)
                                       <= v_centavos - sum(s.inteiro) OVER () THEN 1 ELSE 0 END centavos
            FROM (SELECT x.sequencial_item_nota_servico chave, x.exato, floor(x.exato) inteiro
                    FROM (SELECT sequencial_item_nota_servico,
                                 v_centavos * greatest(coalesce(valor_total, 0), 0) / v_soma exato
                            FROM orbex_mat.item_nota_servico
                           WHERE sequencial_nota_saida = p_sequencial_nota) x) s) r
   WHERE i.sequencial_item_nota_servico = r.chave;
END $$;

-- Stand-in rule of ATUALIZA_BEM(invoice, asset, write-off type, write-off note, cost
-- object, place, responsible person, write-off date, transfer note, status, note of
-- the place): the asset takes the cost object, place, responsible person, status and
-- note of the place given, and the write-off date given (null: held again). The
-- invoice, write-off type and notes are accepted as the callers pass them. It does
-- not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_item_nota_servico__atualiza_bem(
  p_sequencial_nota_saida numeric, p_id_bem numeric, p_id_tipo_baixa_bem numeric, p_observacao_baixa text,
  p_codigo_objeto_custo numeric, p_id_local numeric, p_responsavel text, p_data_baixa timestamp,
  p_observacao text, p_situacao text, p_observacao_local text)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orbex_fis.bem
     SET codigo_objeto_custo = p_codigo_objeto_custo, id_local = p_id_local, responsavel = p_responsavel,
         situacao = p_situacao, observacao_local = p_observacao_local, data_baixa = p_data_baixa
   WHERE id_bem = p_id_bem;
END $$;

-- Stand-in rule of RATEIO_VALOR_FRETE(invoice): the invoice's FRETE is spread over its
-- items in proportion to their totals into each item's VALOR_FRETE_RATEIO, in whole
-- cents, as the discount's apportionment does (cents rounded down, the rest one each
-- to the largest fractions, the lower key first on a tie). It does not commit.
CREATE OR REPLACE PROCEDURE orbex_mat.pkg_item_nota_servico__rateio_valor_frete(
  p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_centavos numeric;
  v_soma     numeric;
BEGIN
  SELECT round(coalesce(frete, 0) * 100) INTO v_centavos
    FROM orbex_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota;
  SELECT coalesce(sum(greatest(coalesce(valor_total, 0), 0)), 0) INTO v_soma
    FROM orbex_mat.item_nota_servico WHERE sequencial_nota_saida = p_sequencial_nota;
  IF coalesce(v_centavos, 0) <= 0 OR v_soma = 0 THEN
    UPDATE orbex_mat.item_nota_servico SET valor_frete_rateio = 0
     WHERE sequencial_nota_saida = p_sequencial_nota;
    RETURN;
  END IF;
  UPDATE orbex_mat.item_nota_servico i SET valor_frete_rateio = r.centavos / 100
    FROM (SELECT s.chave,
                 s.inteiro + CASE WHEN row_number() OVER (ORDER BY s.exato - s.inteiro DESC, s.chave)
                                       <= v_centavos - sum(s.inteiro) OVER () THEN 1 ELSE 0 END centavos
            FROM (SELECT x.sequencial_item_nota_servico chave, x.exato, floor(x.exato) inteiro
                    FROM (SELECT sequencial_item_nota_servico,
                                 v_centavos * greatest(coalesce(valor_total, 0), 0) / v_soma exato
                            FROM orbex_mat.item_nota_servico
                           WHERE sequencial_nota_saida = p_sequencial_nota) x) s) r
   WHERE i.sequencial_item_nota_servico = r.chave;
END $$;
