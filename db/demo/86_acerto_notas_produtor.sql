-- Demo plant: the invoice lines of legal-entity settlements. Two orders of company 1
-- to settle as legal-entity settlements (check "Pessoa Jurídica" in the billing
-- detail before "Novo"), each a copy of order 24547 slaughtered 45 days ago, by the
-- arroba (15 kg) on carcass weight:
--
--   27001  Agropecuária Boa Vista Ltda (Fazenda Boa Vista, MS): one batch, BOI 10
--          heads 3000 kg at 300.00/@ = 60000.00. Its producer invoices: 5101 an NF-e
--          (model 55, series 1) of 40000.00 whose access key carries the company's
--          CNPJ, to enter as the "Terceiro" line; 5102 a producer's invoice (model 04,
--          series U) of 15000.00. The rest of the gross value goes on a "Terceiro
--          Complemento" line (category 2, "COMPLEMENTO DE COMPRA DE GADO") or on the
--          plant's own NF-e ("Própria").
--   27002  Agropastoril Cerrado Verde Ltda (Fazenda Cerrado Verde, GO): one batch, VACA 8
--          heads 1800 kg at 270.00/@ = 32400.00, and one NF-e producer invoice 5201 of
--          32400.00 whose key carries another CNPJ than the farmer's: entering it is
--          refused with the divergence message.
--   27003  João Batista Ferreira, a natural person with two farms (Fazenda Retiro São
--          João and Fazenda Santa Maria), one batch, BOI 6 heads 1800 kg at 300.00/@ =
--          36000.00, and a producer invoice from each farm (5301 and 5302): the
--          settlement's farm is chosen by hand and its producer invoices linked on the
--          tab "Documentos Referenciados".
-- Category 27001 is an inactive complement category, which a complement line refuses.

INSERT INTO orbex_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, frete, gera_financeiro, complemento, ativa, visibilidade)
VALUES (27001, 'COMPLEMENTO DE GADO (INATIVA)', 0, 1, 1, 0, 'F');

CREATE TEMP TABLE demo_pj_ordem AS SELECT * FROM orbex_pec.ordem_compra_gado WITH NO DATA;

-- An order as a copy of 24547 on another farm, 45 days back, with its receipt.
CREATE FUNCTION pg_temp.ordem_pj(p_ordem numeric, p_fazenda numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  c record;
BEGIN
  DELETE FROM demo_pj_ordem;
  INSERT INTO demo_pj_ordem SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 24547;
  UPDATE demo_pj_ordem d
     SET id_ordem_compra_gado = p_ordem, codigo_empresa = 1, id_propriedade_rural = p_fazenda,
         id_entidade_proprietario = pr.id_entidade, id_ordem_recebimento = NULL
    FROM orbex_pec.propriedade_rural pr
   WHERE pr.id_propriedade_rural = p_fazenda;
  FOR c IN SELECT column_name FROM information_schema.columns
            WHERE table_schema = 'orbex_pec' AND table_name = 'ordem_compra_gado' AND data_type LIKE 'timestamp%' LOOP
    EXECUTE format('UPDATE demo_pj_ordem SET %I = %I - INTERVAL ''45 days''', c.column_name, c.column_name);
  END LOOP;
  INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM demo_pj_ordem;
  INSERT INTO orbex_pec.recebimento_gado
    (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao, id_entidade_proprietario,
     id_propriedade_rural, pecuarista_principal, conferente, usuario)
  SELECT p_ordem, p_ordem, 1, (CURRENT_DATE - 45) - 1 + TIME '20:00', pr.id_entidade, p_fazenda, 1, 'Dirceu Amaral', 'OPERADOR'
    FROM orbex_pec.propriedade_rural pr WHERE pr.id_propriedade_rural = p_fazenda;
  INSERT INTO orbex_pec.lote_abate
    (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, data_fim, situacao_lote, integral,
     data_encerramento, usuario_encerramento, data_liberacao_fat, usuario_liberacao_fat, id_destino_abate, habilitado_ue,
     valor_incentivo, eh_novilho_precoce, incentivo_utilizado, qtde_graxa_boi, qtde_graxa_vaca)
  VALUES (p_ordem, p_ordem, p_ordem - 27000, 1, (CURRENT_DATE - 45), (CURRENT_DATE - 45) + TIME '06:00',
          (CURRENT_DATE - 45) + TIME '06:30', 'C', 1, (CURRENT_DATE - 45) + TIME '07:00', 'OPERADOR',
          (CURRENT_DATE - 45) + TIME '13:00', 'OPERADOR', 2, 0, 0, 0, 0, 0, 0);
  INSERT INTO orbex_pec.forma_pagamento_ordem_compra
    (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
     sequencial_especie_titulo, dias, forma_pagamento)
  SELECT p_ordem, p_ordem, f.codigo_forma_pagamento, 100, (CURRENT_DATE - 45), 3, f.dias, f.tipo
    FROM orbex_mat.forma_pagamento f WHERE f.codigo_forma_pagamento = 3;
END $$;

-- The batch's pen and price row.
CREATE FUNCTION pg_temp.preco_pj(p_lote numeric, p_especie numeric, p_quantidade numeric, p_peso numeric, p_valor numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_curral, quantidade)
  VALUES (p_lote, p_lote, p_especie, 104, p_quantidade);
  INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, id_curral, quantidade)
  VALUES (p_lote, p_lote, p_lote, 104, p_quantidade);
  INSERT INTO orbex_pec.lote_abate_preco
    (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado, id_especie_gado,
     id_especie_gado_nota, quantidade, quantidade_acerto, peso, desconto, desconto_peso, peso_liquido,
     valor_unitario_original, valor_unitario)
  VALUES (p_lote, p_lote, 'M', 103, 54, p_especie, p_especie, p_quantidade, p_quantidade, p_peso, 0, 0, p_peso, p_valor, p_valor);
$$;

-- An NF-e access key by the published layout (state, YYMM, issuer, model 55, series,
-- number, emission 1, code) with its modulo-11 digit.
CREATE FUNCTION pg_temp.chave_nfe(p_uf varchar, p_emissao timestamp, p_documento varchar, p_serie numeric, p_numero numeric,
                                  p_codigo numeric) RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  c text;
  soma integer := 0;
  peso integer := 2;
BEGIN
  c := (SELECT lpad(codigo_ibge::text, 2, '0') FROM orbex_mat.estado WHERE uf = p_uf) || to_char(p_emissao, 'YYMM')
       || lpad(orbex.so_numero(p_documento), 14, '0') || '55' || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0')
       || '1' || lpad(p_codigo::text, 8, '0');
  FOR i IN REVERSE length(c)..1 LOOP
    soma := soma + substr(c, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  RETURN c || CASE WHEN soma % 11 < 2 THEN '0' ELSE (11 - soma % 11)::text END;
END $$;

CREATE FUNCTION pg_temp.nfp_pj(p_chave numeric, p_ordem numeric, p_numero numeric, p_serie varchar, p_modelo numeric,
                               p_valor numeric, p_especie numeric, p_quantidade numeric, p_documento varchar,
                               p_uf varchar) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO orbex_pec.nota_fiscal_produtor
    (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade, numero_nota_fiscal_produtor, serie,
     especie, modelo_documento_fiscal, chave_acesso, data_emissao, data_entrada, quantidade, base_calculo_icms,
     aliquota_icms, valor_icms, valor_total, complemento, usuario, data_cadastro)
  SELECT p_chave, p_ordem, o.id_propriedade_rural, o.id_entidade_proprietario, p_numero, p_serie,
         CASE WHEN p_modelo = 5 THEN 'NFe' ELSE 'NFP' END, p_modelo,
         CASE WHEN p_modelo = 5 THEN pg_temp.chave_nfe(p_uf, (CURRENT_DATE - 46)::timestamp, p_documento, p_serie::numeric,
                                                       p_numero, p_chave) END,
         (CURRENT_DATE - 46) + TIME '07:00', (CURRENT_DATE - 46) + TIME '18:00', p_quantidade, 0, 0, 0, p_valor, 0,
         'OPERADOR', (CURRENT_DATE - 46) + TIME '18:00'
    FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = p_ordem;
  INSERT INTO orbex_pec.item_nota_fiscal_produtor
    (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade, valor_unitario, valor_total,
     base_calculo_icms, aliquota_icms, valor_icms)
  VALUES (p_chave, p_chave, p_especie, p_quantidade, round(p_valor / p_quantidade, 6), p_valor, 0, 0, 0);
$$;

-- 27001: the NF-e producer invoice carries the farmer's own CNPJ.
SELECT pg_temp.ordem_pj(27001, 331);
SELECT pg_temp.preco_pj(27001, 1, 10, 3000, 300);
SELECT pg_temp.nfp_pj(27001, 27001, 5101, '1', 5, 40000, 1, 7, (SELECT cpf_cnpj FROM orbex_ven.entidade WHERE id_entidade = 231),
                      'MS');
SELECT pg_temp.nfp_pj(27002, 27001, 5102, 'U', 4, 15000, 1, 3, NULL, NULL);

-- 27002: the NF-e producer invoice carries another company's CNPJ.
SELECT pg_temp.ordem_pj(27002, 334);
SELECT pg_temp.preco_pj(27002, 2, 8, 1800, 270);
SELECT pg_temp.nfp_pj(27003, 27002, 5201, '1', 5, 32400, 2, 8, '11222333000181', 'GO');

-- 27003: a natural person's order from two farms.
SELECT pg_temp.ordem_pj(27003, 317);
SELECT pg_temp.preco_pj(27003, 1, 6, 1800, 300);
SELECT pg_temp.nfp_pj(27004, 27003, 5301, 'U', 4, 24000, 1, 4, NULL, NULL);
SELECT pg_temp.nfp_pj(27005, 27003, 5302, 'U', 4, 12000, 1, 2, NULL, NULL);
UPDATE orbex_pec.nota_fiscal_produtor SET id_propriedade_rural = 301 WHERE id_nota_fiscal_produtor = 27005;

DROP TABLE demo_pj_ordem;
