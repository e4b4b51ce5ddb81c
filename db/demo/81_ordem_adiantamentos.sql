-- Demo plant: the advances of a purchase order, its payee accounts and the ICMS
-- collection guides of its invoices. Company 1 shows the tabs "Contas Bancárias" and
-- "Guia Recolhimento ICMS". The pending order 27701, copied from the company's first
-- order of a farm never blocked, carries:
-- * advances: "COMPRA" 15 000,00 with the paid title 27701 (it cannot be deleted),
--   "FRETE" 2 300,00 to a third party with the open title 27702, "GTA" 180,00 without a
--   title (not deducted from the settlement) and "ICMS COMPRA" 1 200,00 to the tax
--   agent without a title;
-- * the farmer's account register: his own account (active, linked to the order), a
--   deactivated one, the carrier's account (a third party's, linked) and the tax
--   agent's account for ICMS advances;
-- * the farmer as a supplier whose own bank account is not registered (the chooser
--   offers it);
-- * a producer invoice with 1 450,00 of ICMS (250,00 still to advance) and two
--   incoming invoices with their ICMS guides.
-- The login OPERADOR may use the advance title species "AD".
UPDATE orbex_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1, informar_guia_recolhimento = 1
 WHERE codigo_empresa = 1;
UPDATE orbex_pec.parametros SET empenho_adiantamento_icms = 3101 WHERE codigo_empresa = 1 AND empenho_adiantamento_icms IS NULL;
INSERT INTO orbex_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (2, 'OPERADOR') ON CONFLICT DO NOTHING;

DO $$
DECLARE
  modelo orbex_pec.ordem_compra_gado;
  v_fornecedor numeric;
BEGIN
  SELECT * INTO modelo FROM orbex_pec.ordem_compra_gado
   WHERE codigo_empresa = 1 AND tipo_registro = 'C'
     AND id_propriedade_rural NOT IN (SELECT id_propriedade_rural FROM orbex_pec.historico_bloqueio_propriedade)
   ORDER BY id_ordem_compra_gado LIMIT 1;
  modelo.id_ordem_compra_gado := 27701;
  modelo.situacao := 'PE';
  modelo.data_compra := current_date - 4;
  modelo.data_emissao := current_date - 4;
  modelo.data_embarque := current_date + 2;
  modelo.data_abate := current_date + 3;
  modelo.data_validade := CASE WHEN modelo.data_validade IS NOT NULL THEN current_date + 10 END;
  modelo.data_fechamento := NULL;
  modelo.usuario_fechamento := NULL;
  modelo.data_aprovacao := NULL;
  modelo.usuario_aprovacao := NULL;
  modelo.id_modifica_oc := NULL;
  modelo.id_ordem_recebimento := NULL;
  modelo.id_ordem_compra_integracao := NULL;
  modelo.data_liberacao_fat := NULL;
  modelo.valor_total := round(40 * 18 * 310, 2);
  modelo.cabeca := 40;
  modelo.observacao := 'Demonstração dos adiantamentos, das contas do favorecido e das guias de ICMS.';
  INSERT INTO orbex_pec.ordem_compra_gado SELECT modelo.*;
  INSERT INTO orbex_pec.item_ordem_compra_gado
    (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba, situacao)
  VALUES (27701, 27701, 1, 40, 18, 310, 'O');

  -- The farmer as a supplier, with an account of his own the register lacks.
  SELECT MIN(codigo_fornecedor) INTO v_fornecedor FROM orbex_mat.fornecedor WHERE id_entidade = modelo.id_entidade_proprietario;
  IF v_fornecedor IS NULL THEN
    v_fornecedor := 27701;
    INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, cgc, uf)
    SELECT 27701, e.nome, e.id_entidade, regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g'), e.uf
      FROM orbex_ven.entidade e WHERE e.id_entidade = modelo.id_entidade_proprietario;
  END IF;
  UPDATE orbex_mat.fornecedor SET codigo_banco = 1, codigo_agencia = '3344', digito_agencia = '5',
         conta_corrente_fornecedor = '778899', digito_conta_corrente = '0', tipo_conta = '1'
   WHERE codigo_fornecedor = v_fornecedor;

  INSERT INTO orbex_fin.conta_corrente_entidade
    (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia, digito_agencia, conta, digito_conta, nome, ativa, tipo,
     tipo_conta, tipo_pessoa_favorecido, cnpj_cpf_favorecido)
  SELECT k.id, modelo.id_entidade_proprietario, k.banco, k.agencia, k.dv_agencia, k.conta, k.dv_conta,
         COALESCE(k.nome, e.nome), k.ativa, k.tipo, k.tipo_conta, k.pessoa, COALESCE(k.documento, e.cpf_cnpj)
    FROM (VALUES
      (27701, 237, '4321', '0', '55667', '8', NULL, 1, 'COMPRA', 1, 'F', NULL),
      (27702, 1, '0102', '3', '99001', '1', NULL, 0, 'COMPRA', 2, 'F', NULL),
      (27703, 237, '1200', '7', '300400', '2', 'TRANSPORTADORA RIO VERDE LTDA', 1, 'FRETE', 1, 'J', '45.987.321/0001-06'),
      (27704, 1, '0001', '9', '120034', '5', 'AGENTE ARRECADADOR ESTADUAL', 1, 'ICMS COMPRA', 1, 'J', '03.456.789/0001-10')
    ) AS k(id, banco, agencia, dv_agencia, conta, dv_conta, nome, ativa, tipo, tipo_conta, pessoa, documento)
    JOIN orbex_ven.entidade e ON e.id_entidade = modelo.id_entidade_proprietario;
  INSERT INTO orbex_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade)
  VALUES (27701, 27701, 27701), (27702, 27701, 27703);

  -- The titles of the first two advances: the purchase advance paid, the freight open.
  INSERT INTO orbex_fin.titulo_pagar
    (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
     numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
     codigo_usuario, situacao_aprovacao, data_baixa, valor_pago, compra_gado_aprovada, codigo_empenho)
  VALUES
    (27701, 1, 1, v_fornecedor, 2, '27701', '.', 'A', current_date - 3, current_date - 2, current_date - 2, 15000, 1, 'OPERADOR',
     0, 'N', current_date - 2, 15000, 1, 0),
    (27702, 1, 1, v_fornecedor, 2, '27701', '.', 'A', current_date - 1, current_date + 1, current_date + 1, 2300, 1, 'OPERADOR',
     0, 'N', NULL, 0, 1, 0);

  INSERT INTO orbex_pec.adiantamento_compra_gado
    (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo, deduz_acerto, codigo_empenho, sequencial_titulo_pagar,
     usuario, favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia, conta_corrente,
     digito_conta_corrente, tipo_conta, sequencial_especie_titulo, codigo_empresa_local)
  SELECT a.id, 27701, current_date + a.dia, a.valor, a.tipo, a.deduz, NULL, a.titulo, 'OPERADOR', c.nome, c.cnpj_cpf_favorecido,
         c.tipo_pessoa_favorecido, c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta, c.tipo_conta, 2, 1
    FROM (VALUES
      (27701, -2, 15000.00, 'COMPRA', 1, 27701, 27701),
      (27702, 1, 2300.00, 'FRETE', 1, 27702, 27703),
      (27703, 1, 180.00, 'GTA', 0, NULL, 27701),
      (27704, 2, 1200.00, 'ICMS COMPRA', 1, NULL, 27704)
    ) AS a(id, dia, valor, tipo, deduz, titulo, conta)
    JOIN orbex_fin.conta_corrente_entidade c ON c.id_conta_corrente_entidade = a.conta;

  -- The ICMS of the purchase, and the guides that paid it on two incoming invoices.
  INSERT INTO orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, valor_icms)
  VALUES (27701, 27701, 1450.00);
  INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, sequencial_nota)
  VALUES (27701, 1, 8801, '1', 'NFE', 'A', 1), (27702, 1, 8802, '1', 'NFE', 'A', 2);
  INSERT INTO orbex_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, data_emissao, data_entrada,
     valor_total, valor_icms, situacao, uf, id_nota_fiscal, id_ordem_compra_gado, usuario)
  VALUES
    (27701, 1, v_fornecedor, 8801, '1', 'NFE', current_date - 1, current_date - 1, 120000, 1000.00, 'A', 'MS', 27701, 27701, 'OPERADOR'),
    (27702, 1, v_fornecedor, 8802, '1', 'NFE', current_date - 1, current_date - 1, 60000, 450.00, 'A', 'MS', 27702, 27701, 'OPERADOR');
  INSERT INTO orbex_pec.ordem_compra_guia_rec_icms
    (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, sequencial_nota_entrada, codigo_natureza_operacao, numero_guia,
     valor_pagamento, frete, icms_pauta, taxa, aproveitamento)
  VALUES (27701, 27701, 27701, 1101, 'GNRE-27701', 1000.00, 35.00, 980.00, 4.50, 0),
         (27702, 27701, 27702, 1101, 'GNRE-27702', 450.00, 12.00, 440.00, 4.50, 150.00);
END $$;
