-- Demo plant: orders waiting for their first settlement, one per road the settlement
-- save takes. Each is a copy of order 24547 (company 1) with its own farm, batches,
-- prices and producer invoices, all of it 45 days back (slaughtered 45 days ago, out
-- of the month the other demo orders fill); prices by the arroba (15 kg) on carcass
-- weight, company 1's natural-person Funrural 1.5 %.
--
--   26001  one batch in the state (Fazenda Santa Maria, MS): BOI 10 heads 3000 kg at
--          300.00/@ = 60000.00 and VACA 5 heads 1200.05 kg at 270.00/@ = 21600.90;
--          three payment terms of 33.33 %, 33.33 % and 33.34 % (0, 15 and 30 days),
--          whose lines lose a cent the save puts back
--   26002  two batches (26002: BOI 8 heads 2400 kg at 300.00; 26003: VACA 4 heads
--          960 kg at 270.00), one producer invoice of both
--   26003  a farm out of the state (Fazenda Água Limpa, MT) whose producer invoice
--          carries ICMS of 12 % (7200.00) and freight ICMS received at origin (150.00)
--   26004  a partial batch: 10 BOI slaughtered, 6 settled before (integral 0)
--   26005  a Funrural-exempt order
--   26006  an order in the farmer bonus programme (loyalty 1.5 %, weight 0.5 %)
--   26007  a batch of precocious animals with an incentive of 250.00 (company 1 pays
--          the incentive; no other batch of the demo is precocious)
--   26008  company 2 (Goiás), whose Fundeinfra levy is on
--   26009  a plain order to settle under the category "COMPRA DE GADO - SEM
--          FINANCEIRO" (26001), which makes no payables: no payment lines
-- The settlements' commitments (EMPENHO_A_VISTA, EMPENHO_A_PRAZO) are cattle
-- purchase (3101).

UPDATE orbex.config_orbex SET empenho_a_vista = 3101, empenho_a_prazo = 3101;

INSERT INTO orbex_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, contabilizar, imprime_nota_devolucao, visibilidade, forma_pgto_sefaz)
VALUES (26001, 'COMPRA DE GADO - SEM FINANCEIRO', 1, 1, 'F', '16');
INSERT INTO orbex_pec.parametros_natureza_operacao (codigo_empresa, sequencial_categoria_entrada, gera_financeiro)
VALUES (1, 26001, 0), (2, 26001, 0);

CREATE TEMP TABLE demo_acerto_ordem AS SELECT * FROM orbex_pec.ordem_compra_gado WITH NO DATA;

-- An order as a copy of 24547 on another farm.
CREATE FUNCTION pg_temp.ordem(p_ordem numeric, p_empresa numeric, p_fazenda numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  c record;
BEGIN
  DELETE FROM demo_acerto_ordem;
  INSERT INTO demo_acerto_ordem SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 24547;
  UPDATE demo_acerto_ordem d
     SET id_ordem_compra_gado = p_ordem, codigo_empresa = p_empresa, id_propriedade_rural = p_fazenda,
         id_entidade_proprietario = pr.id_entidade, id_ordem_recebimento = NULL
    FROM orbex_pec.propriedade_rural pr
   WHERE pr.id_propriedade_rural = p_fazenda;
  FOR c IN SELECT column_name FROM information_schema.columns
            WHERE table_schema = 'orbex_pec' AND table_name = 'ordem_compra_gado' AND data_type LIKE 'timestamp%' LOOP
    EXECUTE format('UPDATE demo_acerto_ordem SET %I = %I - INTERVAL ''45 days''', c.column_name, c.column_name);
  END LOOP;
  INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM demo_acerto_ordem;
  INSERT INTO orbex_pec.recebimento_gado
    (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao, id_entidade_proprietario,
     id_propriedade_rural, pecuarista_principal, conferente, usuario)
  SELECT p_ordem, p_ordem, p_empresa, (CURRENT_DATE - 45) - 1 + TIME '20:00', pr.id_entidade, p_fazenda, 1, 'Dirceu Amaral', 'OPERADOR'
    FROM orbex_pec.propriedade_rural pr WHERE pr.id_propriedade_rural = p_fazenda;
END $$;

-- A batch released for billing, its pen and its price rows.
CREATE FUNCTION pg_temp.lote(p_lote numeric, p_ordem numeric, p_integral numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.lote_abate
    (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, data_fim, situacao_lote, integral,
     data_encerramento, usuario_encerramento, data_liberacao_fat, usuario_liberacao_fat, id_destino_abate, habilitado_ue,
     valor_incentivo, eh_novilho_precoce, incentivo_utilizado, qtde_graxa_boi, qtde_graxa_vaca)
  VALUES (p_lote, p_ordem, p_lote - 26000, 1, (CURRENT_DATE - 45), (CURRENT_DATE - 45) + TIME '06:00', (CURRENT_DATE - 45) + TIME '06:30', 'C',
          p_integral, (CURRENT_DATE - 45) + TIME '07:00', 'OPERADOR', (CURRENT_DATE - 45) + TIME '13:00', 'OPERADOR', 2, 0, 0, 0, 0, 0, 0);
$$;

CREATE FUNCTION pg_temp.preco(p_chave numeric, p_lote numeric, p_especie numeric, p_quantidade numeric, p_acerto numeric,
                              p_peso numeric, p_valor numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_curral, quantidade)
  SELECT p_chave, l.id_ordem_compra_gado, p_especie, 104, p_quantidade FROM orbex_pec.lote_abate l WHERE l.id_lote_abate = p_lote;
  INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, id_curral, quantidade)
  VALUES (p_chave, p_lote, p_chave, 104, p_quantidade);
  INSERT INTO orbex_pec.lote_abate_preco
    (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado, id_especie_gado,
     id_especie_gado_nota, quantidade, quantidade_acerto, peso, desconto, desconto_peso, peso_liquido,
     valor_unitario_original, valor_unitario)
  VALUES (p_chave, p_lote, 'M', 103, 54, p_especie, p_especie, p_quantidade, p_acerto, p_peso, 0, 0, p_peso, p_valor, p_valor);
$$;

-- The producer invoice of an order, its items by species (heads, value, ICMS).
CREATE FUNCTION pg_temp.nfp(p_chave numeric, p_ordem numeric, p_numero numeric, p_icms numeric, p_frete numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.nota_fiscal_produtor
    (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade, numero_nota_fiscal_produtor, serie,
     especie, modelo_documento_fiscal, data_emissao, data_entrada, aliquota_icms, valor_icms, valor_icms_frete_rec_origem,
     usuario, data_cadastro)
  SELECT p_chave, p_ordem, o.id_propriedade_rural, o.id_entidade_proprietario, p_numero, 'U', 'NFP', 4,
         (CURRENT_DATE - 45) - 1 + TIME '07:00', (CURRENT_DATE - 45) - 1 + TIME '18:00', CASE WHEN p_icms > 0 THEN 12 ELSE 0 END, p_icms,
         p_frete, 'OPERADOR', (CURRENT_DATE - 45) - 1 + TIME '18:00'
    FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = p_ordem;
$$;

CREATE FUNCTION pg_temp.item_nfp(p_chave numeric, p_nfp numeric, p_especie numeric, p_quantidade numeric, p_valor numeric,
                                 p_icms numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.item_nota_fiscal_produtor
    (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade, valor_unitario, valor_total,
     base_calculo_icms, aliquota_icms, valor_icms)
  VALUES (p_chave, p_nfp, p_especie, p_quantidade, round(p_valor / p_quantidade, 6), p_valor,
          CASE WHEN p_icms > 0 THEN p_valor ELSE 0 END, CASE WHEN p_icms > 0 THEN 12 ELSE 0 END, p_icms);
  UPDATE orbex_pec.nota_fiscal_produtor n
     SET valor_total = n.valor_total + p_valor, quantidade = coalesce(n.quantidade, 0) + p_quantidade,
         base_calculo_icms = n.base_calculo_icms + CASE WHEN p_icms > 0 THEN p_valor ELSE 0 END
   WHERE n.id_nota_fiscal_produtor = p_nfp;
$$;

CREATE FUNCTION pg_temp.prazo(p_chave numeric, p_ordem numeric, p_forma numeric, p_porcentagem numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.forma_pagamento_ordem_compra
    (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
     sequencial_especie_titulo, dias, forma_pagamento)
  SELECT p_chave, p_ordem, f.codigo_forma_pagamento, p_porcentagem, (CURRENT_DATE - 45), 3, f.dias, f.tipo
    FROM orbex_mat.forma_pagamento f WHERE f.codigo_forma_pagamento = p_forma;
$$;

-- 26001: one batch in the state.
SELECT pg_temp.ordem(26001, 1, 301);
SELECT pg_temp.lote(26001, 26001, 1);
SELECT pg_temp.preco(26001, 26001, 1, 10, 10, 3000, 300);
SELECT pg_temp.preco(26002, 26001, 2, 5, 5, 1200.05, 270);
SELECT pg_temp.nfp(26001, 26001, 4801, 0, 0);
SELECT pg_temp.item_nfp(26001, 26001, 1, 10, 60000, 0);
SELECT pg_temp.item_nfp(26002, 26001, 2, 5, 21600.90, 0);
SELECT pg_temp.prazo(26001, 26001, 1, 33.33);
SELECT pg_temp.prazo(26002, 26001, 2, 33.33);
SELECT pg_temp.prazo(26003, 26001, 3, 33.34);

-- 26002: two batches.
SELECT pg_temp.ordem(26002, 1, 302);
SELECT pg_temp.lote(26002, 26002, 1);
SELECT pg_temp.lote(26003, 26002, 1);
SELECT pg_temp.preco(26003, 26002, 1, 8, 8, 2400, 300);
SELECT pg_temp.preco(26004, 26003, 2, 4, 4, 960, 270);
SELECT pg_temp.nfp(26002, 26002, 4802, 0, 0);
SELECT pg_temp.item_nfp(26003, 26002, 1, 8, 48000, 0);
SELECT pg_temp.item_nfp(26004, 26002, 2, 4, 17280, 0);
SELECT pg_temp.prazo(26004, 26002, 3, 100);

-- 26003: out of the state, ICMS on the producer invoice.
SELECT pg_temp.ordem(26003, 1, 307);
SELECT pg_temp.lote(26004, 26003, 1);
SELECT pg_temp.preco(26005, 26004, 1, 10, 10, 3000, 300);
SELECT pg_temp.nfp(26003, 26003, 4803, 7200, 150);
SELECT pg_temp.item_nfp(26005, 26003, 1, 10, 60000, 7200);
SELECT pg_temp.prazo(26005, 26003, 3, 100);

-- 26004: a partial batch, 6 of its 10 heads settled before.
SELECT pg_temp.ordem(26004, 1, 303);
SELECT pg_temp.lote(26005, 26004, 0);
SELECT pg_temp.preco(26006, 26005, 1, 10, 6, 3000, 300);
SELECT pg_temp.nfp(26004, 26004, 4804, 0, 0);
SELECT pg_temp.item_nfp(26006, 26004, 1, 4, 24000, 0);
SELECT pg_temp.prazo(26006, 26004, 3, 100);

-- 26005: Funrural-exempt.
SELECT pg_temp.ordem(26005, 1, 305);
UPDATE orbex_pec.ordem_compra_gado SET funrural_livre = 1 WHERE id_ordem_compra_gado = 26005;
SELECT pg_temp.lote(26006, 26005, 1);
SELECT pg_temp.preco(26007, 26006, 1, 10, 10, 3000, 300);
SELECT pg_temp.nfp(26005, 26005, 4805, 0, 0);
SELECT pg_temp.item_nfp(26007, 26005, 1, 10, 60000, 0);
SELECT pg_temp.prazo(26007, 26005, 3, 100);

-- 26006: the farmer bonus programme.
SELECT pg_temp.ordem(26006, 1, 306);
UPDATE orbex_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE id_ordem_compra_gado = 26006;
SELECT pg_temp.lote(26007, 26006, 1);
SELECT pg_temp.preco(26008, 26007, 1, 10, 10, 3000, 300);
SELECT pg_temp.nfp(26006, 26006, 4806, 0, 0);
SELECT pg_temp.item_nfp(26008, 26006, 1, 10, 60000, 0);
SELECT pg_temp.prazo(26008, 26006, 3, 100);
INSERT INTO orbex_pec.bonus_pecuarista (id_bonus_pecuarista, id_ordem_compra_gado, bonus_fidelidade) VALUES (26006, 26006, 1.5);
INSERT INTO orbex_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate, bonus_peso)
VALUES (26007, 26006, 26007, 0.5);

-- 26007: precocious animals with their incentive.
SELECT pg_temp.ordem(26007, 1, 309);
SELECT pg_temp.lote(26008, 26007, 1);
UPDATE orbex_pec.lote_abate SET eh_novilho_precoce = 1, valor_incentivo = 250 WHERE id_lote_abate = 26008;
UPDATE orbex_pec.parametros SET utiliza_novilho_precoce = 1 WHERE codigo_empresa = 1;
SELECT pg_temp.preco(26009, 26008, 4, 10, 10, 2700, 300);
SELECT pg_temp.nfp(26007, 26007, 4807, 0, 0);
SELECT pg_temp.item_nfp(26009, 26007, 4, 10, 54000, 0);
SELECT pg_temp.prazo(26009, 26007, 3, 100);

-- 26008: company 2, Fundeinfra on.
SELECT pg_temp.ordem(26008, 2, 313);
SELECT pg_temp.lote(26009, 26008, 1);
SELECT pg_temp.preco(26010, 26009, 1, 10, 10, 3000, 300);
SELECT pg_temp.nfp(26008, 26008, 4808, 0, 0);
SELECT pg_temp.item_nfp(26010, 26008, 1, 10, 60000, 0);
SELECT pg_temp.prazo(26010, 26008, 3, 100);

-- 26009: to settle under the category without payables.
SELECT pg_temp.ordem(26009, 1, 310);
SELECT pg_temp.lote(26010, 26009, 1);
SELECT pg_temp.preco(26011, 26010, 1, 10, 10, 3000, 300);
SELECT pg_temp.nfp(26009, 26009, 4809, 0, 0);
SELECT pg_temp.item_nfp(26011, 26009, 1, 10, 60000, 0);
SELECT pg_temp.prazo(26011, 26009, 3, 100);

DROP TABLE demo_acerto_ordem;
