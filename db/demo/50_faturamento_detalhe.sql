-- Demo plant: what the billing detail of an order reads beside the settlements of
-- 40_faturamento.sql — entry categories with their NF-e payment means, the NF-e
-- switches and numbering of each company, payment terms on every order, the
-- payment lines and payable titles of the settlements, advances (deducted or not),
-- a transfer order and a farmer who is not registered as a supplier.
--
-- Orders named here by their place in 20_ordens_compra.sql (demo_ordem.ordem):
--   36 (today, company 1, no settlement)  its farmer (entity 232) is no supplier
--   29 (yesterday, company 1, no settlement) a transfer between the plant's farms
--   37 (today, company 1, open settlement) an advance that no settlement deducted,
--      while company 1 requires advances to be deducted
--   40 (today, company 1, cancelled + closed settlements) an outgoing return invoice
--      not issued yet on the closed one

-- Fiscal models and the categories the billing offers (VISIBILIDADE 'F').
INSERT INTO orbex_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
  (1, '55', 'Nota Fiscal Eletrônica'), (2, '04', 'Nota Fiscal de Produtor'), (3, '01', 'Nota Fiscal Modelo 1/1A');
UPDATE orbex_mat.categoria_nota_entrada SET visibilidade = 'F', imprime_nota_devolucao = 1, forma_pgto_sefaz = '16',
       id_modelo_documento_efd = 1, contabilizar = 1
 WHERE sequencial_categoria_entrada = 1;
UPDATE orbex_mat.categoria_nota_entrada SET visibilidade = 'F', imprime_nota_devolucao = 0, id_modelo_documento_efd = 1
 WHERE sequencial_categoria_entrada = 2;
UPDATE orbex_mat.categoria_nota_entrada SET id_modelo_documento_efd = 1 WHERE sequencial_categoria_entrada IN (3, 4);
INSERT INTO orbex_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, frete, gera_financeiro, complemento, ativa, visibilidade,
   imprime_nota_devolucao, forma_pgto_sefaz, desc_meio_pagamento_sefaz, contabilizar, id_modelo_documento_efd)
VALUES (5, 'COMPRA DE GADO - ACERTO EM CONTA CORRENTE', 0, 1, 0, 1, 'F', 1, '99', 'CREDITO EM CONTA', 1, 1);
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, id_modelo_documento_efd)
VALUES (90, 'DEVOLUÇÃO DE COMPRA DE GADO', 1, 1);

INSERT INTO orbex_pec.parametros_natureza_operacao
  (codigo_empresa, sequencial_categoria_entrada, codigo_natureza_operacao, gera_financeiro)
SELECT e, c, NULL, CASE WHEN c = 3 THEN 0 ELSE 1 END FROM generate_series(1, 2) e, generate_series(1, 5) c;

-- NF-e and numbering: company 1 issues its NF-e in homologation and numbers them
-- itself; company 2 issues them in production.
INSERT INTO orbex_ven.parametros
  (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, serie_materia_prima, especie_materia_prima,
   controla_numeracao_nota)
VALUES (1, 1, 2, 0, '1', 'NFE', 1), (2, 1, 1, 0, '1', 'NFE', 1);
INSERT INTO orbex_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)
VALUES (1, '000000000'), (2, '000000000');

-- Company 1 requires the order's advances to be deducted in its settlements; its
-- transfers take the species "boi" and an expense commitment.
INSERT INTO orbex_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (31, 'COMPRA DE MATÉRIA-PRIMA', 'D'), (41, 'RECEITAS DE VENDAS', 'R');
INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (3101, 'COMPRA DE GADO', 31), (3102, 'TRANSFERÊNCIA DE GADO ENTRE UNIDADES', 31), (4151, 'VENDA DE COUROS', 41);
UPDATE orbex_pec.parametros SET obrigatorio_desc_adiantamento = 1, especie_transferencia = 1,
       empenho_transferencia = 3102
 WHERE codigo_empresa = 1;

-- Payment terms and title species.
INSERT INTO orbex_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, sigla) VALUES
  (1, 'DUP', 'DUPLICATA', 'DP'), (2, 'AD', 'ADIANTAMENTO', 'AD'), (3, 'DC', 'DEPÓSITO EM CONTA', 'DC');
INSERT INTO orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, dias, a_vista) VALUES
  (1, 'À VISTA', 0, 1), (2, '15 DIAS', 15, 0), (3, '30 DIAS', 30, 0);
INSERT INTO orbex_pec.forma_pagamento_ordem_compra
  (id_forma_pagamento_ordem_compra, id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
   sequencial_especie_titulo, dias)
SELECT row_number() OVER (ORDER BY o.id, t.parcela), o.id, t.forma, t.porcentagem, c.data_compra, 3, t.dias
  FROM demo_ordem o
  JOIN orbex_pec.ordem_compra_gado c ON c.id_ordem_compra_gado = o.id
  JOIN (VALUES (1, 1, 100, 0, 0), (2, 2, 50, 15, 1), (2, 3, 50, 30, 2), (3, 3, 100, 30, 1)) t(tipo, forma, porcentagem, dias, parcela)
    ON t.tipo = 1 + o.ordem % 3
 WHERE o.cenario <> 'CA';

-- The producer invoices' items: one per invoice, carrying its ICMS.
INSERT INTO orbex_pec.item_nota_fiscal_produtor
  (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade, valor_unitario, valor_total,
   base_calculo_icms, aliquota_icms, valor_icms)
SELECT n.id_nota_fiscal_produtor, n.id_nota_fiscal_produtor, 1, n.quantidade,
       round(n.valor_total / nullif(n.quantidade, 0), 6), n.valor_total, n.base_calculo_icms, n.aliquota_icms, n.valor_icms
  FROM orbex_pec.nota_fiscal_produtor n;

-- The entities' own state.
UPDATE orbex_ven.entidade e SET uf = p.uf FROM demo_pessoa p WHERE p.id_entidade = e.id_entidade;

-- The farmer of order 36's farm sells cattle but is not registered as a supplier.
DELETE FROM orbex_ven.relacionamento_entidade r
 USING orbex_ven.tipo_entidade t
 WHERE t.id_tipo_entidade = r.id_tipo_entidade AND t.codigo_tipo_entidade = 3
   AND r.id_entidade = (SELECT f.id_entidade FROM demo_ordem o JOIN orbex_pec.propriedade_rural f
                         ON f.id_propriedade_rural = o.fazenda WHERE o.ordem = 36);

-- Order 29 moves cattle between the plant's own farms.
UPDATE orbex_pec.ordem_compra_gado SET compra_transferencia = 1
 WHERE id_ordem_compra_gado = (SELECT id FROM demo_ordem WHERE ordem = 29);

-- Who created each of the plant's own NF-e, and when.
UPDATE orbex_nfe.nota_fiscal SET emitente = 0, modelo_documento = '55', usuario_criacao = 'OPERADOR',
       data_criacao = (SELECT ne.data_emissao + time '16:45' FROM orbex_mat.nota_entrada ne
                        WHERE ne.id_nota_fiscal = nota_fiscal.id_nota_fiscal LIMIT 1);
UPDATE orbex_mat.nota_entrada SET forma_pgto_sefaz = '16' WHERE forma_pgto_sefaz IS NULL;

-- Payment lines of the invoiced settlements, each with its payable title; the titles
-- of closed settlements are paid.
DO $$
DECLARE
  a record;
  v_linha numeric := 60000;
  v_titulo numeric := 80000;
  v_adiant numeric := 61000;
  v_ane numeric := 62000;
BEGIN
  FOR a IN
    SELECT ac.*, ne.codigo_empresa, ne.codigo_fornecedor, ne.nota_entrada AS numero
      FROM orbex_pec.acerto ac
      JOIN orbex_mat.nota_entrada ne ON ne.sequencial_nota_entrada = ac.sequencial_nota_entrada
     WHERE ac.situacao_acerto = 'C' AND ac.cancelado = 0
     ORDER BY ac.id_acerto
  LOOP
    v_titulo := v_titulo + 1;
    v_linha := v_linha + 1;
    INSERT INTO orbex_fin.titulo_pagar
      (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_nota_entrada, sequencial_especie_titulo,
       codigo_empenho, documento, data_emissao, data_vencimento, data_baixa, valor, valor_total, valor_aberto, tipo)
    VALUES (v_titulo, a.codigo_empresa, a.codigo_fornecedor, a.sequencial_nota_entrada, 3, 3101,
            'NF ' || a.numero, a.data, a.data + 30,
            CASE WHEN a.encerrado = 1 THEN a.data + 1 END, a.valor_liquido, a.valor_liquido,
            CASE WHEN a.encerrado = 1 THEN 0 ELSE a.valor_liquido END, 'NE');
    INSERT INTO orbex_pec.acerto_forma_pagamento
      (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada, codigo_forma_pagamento, sequencial_especie_titulo,
       codigo_empenho, data, percentagem, valor, situacao_pagamento, sequencial_titulo_pagar)
    VALUES (v_linha, a.id_acerto, a.sequencial_nota_entrada, 3, 3, 3101, a.data + 30, 100, a.valor_liquido, 'C', v_titulo);
    INSERT INTO orbex_mat.vencimentos_nota (sequencial_nota_entrada, codigo_fornecedor, sequencial_titulo_pagar, valor_pago)
    VALUES (a.sequencial_nota_entrada, a.codigo_fornecedor, v_titulo, a.valor_liquido);

    -- The advance the settlement deducted, paid before the slaughter.
    IF a.valor_adiantamento > 0 THEN
      v_titulo := v_titulo + 1;
      v_adiant := v_adiant + 1;
      v_ane := v_ane + 1;
      INSERT INTO orbex_fin.titulo_pagar
        (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo, codigo_empenho, documento,
         data_emissao, data_vencimento, data_baixa, valor, valor_total, valor_aberto, tipo)
      VALUES (v_titulo, a.codigo_empresa, a.codigo_fornecedor, 2, 3101, 'ADTO OC ' || a.id_ordem_compra_gado,
              a.data - 3, a.data - 3, a.data - 3, a.valor_adiantamento, a.valor_adiantamento, 0, 'AD');
      INSERT INTO orbex_pec.adiantamento_compra_gado
        (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo, deduz_acerto, codigo_empenho,
         sequencial_titulo_pagar, usuario)
      VALUES (v_adiant, a.id_ordem_compra_gado, a.data - 3, a.valor_adiantamento, 'AD', 1, 3101, v_titulo, 'OPERADOR');
      INSERT INTO orbex_pec.adiantamento_nota_entrada
        (id_adiantamento_nota_entrada, sequencial_nota_entrada, id_adiantamento_compra_gado, sequencial_titulo_pagar,
         codigo_empenho, valor)
      VALUES (v_ane, a.sequencial_nota_entrada, v_adiant, v_titulo, 3101, a.valor_adiantamento);
    END IF;
  END LOOP;

  -- Order 37: an advance paid that its open settlement has not deducted yet.
  v_titulo := v_titulo + 1;
  v_adiant := v_adiant + 1;
  INSERT INTO orbex_fin.titulo_pagar
    (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo, codigo_empenho, documento,
     data_emissao, data_vencimento, data_baixa, valor, valor_total, valor_aberto, tipo)
  SELECT v_titulo, 1, f.codigo_fornecedor, 2, 3101, 'ADTO OC ' || o.id, current_date - 2, current_date - 2,
         current_date - 2, 20000, 20000, 0, 'AD'
    FROM demo_ordem o JOIN orbex_mat.fornecedor f ON f.id_entidade = o.proprietario WHERE o.ordem = 37;
  INSERT INTO orbex_pec.adiantamento_compra_gado
    (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo, deduz_acerto, codigo_empenho,
     sequencial_titulo_pagar, usuario)
  SELECT v_adiant, o.id, current_date - 2, 20000, 'AD', 1, 3101, v_titulo, 'OPERADOR' FROM demo_ordem o WHERE o.ordem = 37;
  -- The advance the settlement of order 37 may have deducted belongs to another
  -- demo road: here none is deducted.
  DELETE FROM orbex_pec.adiantamento_nota_entrada ane
   USING orbex_pec.acerto ac, demo_ordem o
   WHERE ac.sequencial_nota_entrada = ane.sequencial_nota_entrada AND ac.id_ordem_compra_gado = o.id AND o.ordem = 37;
END $$;

-- Order 40: a return of two head on its closed settlement, with the outgoing return
-- invoice generated and not issued yet.
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, especie, situacao, data_saida, valor_total,
   sequencial_categoria_pedido, tipo)
SELECT 90001, 1, NULL, '1', current_date, 'NFE', 'G', current_date, 2 * 4200, 90, 'D';
UPDATE orbex_pec.acerto ac SET seq_nota_saida_devolucao = 90001
  FROM demo_ordem o
 WHERE ac.id_ordem_compra_gado = o.id AND o.ordem = 40 AND ac.encerrado = 1 AND ac.cancelado = 0;
INSERT INTO orbex_pec.acerto_devolucao
  (id_acerto_devolucao, id_acerto, tipo, id_especie_gado, descricao, codigo_unidade_medida, quantidade, valor_unitario,
   valor_total, data, usuario)
SELECT 63001, ac.id_acerto, 'C', 1, 'BOI GORDO DEVOLVIDO', 'CB', 2, 4200, 8400, current_date, 'OPERADOR'
  FROM orbex_pec.acerto ac JOIN demo_ordem o ON o.id = ac.id_ordem_compra_gado
 WHERE o.ordem = 40 AND ac.seq_nota_saida_devolucao = 90001;

-- The sequences of these tables continue after the demo's keys.
SELECT setval('orbex_pec.sq_acerto_forma_pagamento', 70000);
SELECT setval('orbex_fin.sq_titulo_pagar', 90000);
SELECT setval('orbex_pec.sq_adiantamento_compra_gado', 70000);
SELECT setval('orbex_pec.sq_adiantamento_nota_entrada', 70000);
SELECT setval('orbex_pec.sq_acerto_devolucao', 70000);
SELECT setval('orbex_pec.sq_forma_pagamento_ordem_compra', 70000);
SELECT setval('orbex_pec.sq_item_nota_fiscal_produtor', 70000);

-- The additional observations the plant prints on its cattle invoices.
UPDATE orbex_mat.nota_entrada
   SET observacoes_adicionais = 'Gado bovino destinado ao abate. Pagamento por depósito em conta do produtor.'
 WHERE origem = 'F' AND coalesce(acerto_pessoa_juridica, 0) = 0 AND sequencial_nota_entrada % 3 = 0;
