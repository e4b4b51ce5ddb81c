-- Demo plant: how its payable titles are paid electronically. The banks of every tab
-- of the modality editor take electronic payments (bank codes are the banks' own
-- numbers; Bradesco's layout is Pagfor, a bank keeps one layout), the diesel
-- supplier 39001 has its Bradesco account and an e-mail PIX key, the packaging
-- supplier 39002 a CNPJ PIX key; the titles carry a credit, a boleto, a PIX and a
-- tax modality. Keys 96200-96399.
INSERT INTO orbex_fin.banco (codigo_banco, nome, home_page, remessa_pagamento_eletronico, leiaute_pagfor) VALUES
  (41,  'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.', 'www.banrisul.com.br', 'S', 'CNAB 240'),
  (356, 'BANCO REAL S.A.',          'www.bancoreal.com.br', 'S', 'CNAB 240'),
  (399, 'HSBC BANK BRASIL S.A.',    'www.hsbc.com.br',      'S', 'CNAB 240'),
  (409, 'UNIBANCO S.A.',            'www.unibanco.com.br',  'S', 'CNAB 240'),
  (637, 'BANCO SOFISA S.A.',        'www.sofisa.com.br',    'S', 'CNAB 240'),
  (745, 'BANCO CITIBANK S.A.',      'www.citibank.com.br',  'S', 'CNAB 240')
ON CONFLICT (codigo_banco) DO UPDATE
   SET remessa_pagamento_eletronico = EXCLUDED.remessa_pagamento_eletronico,
       leiaute_pagfor = EXCLUDED.leiaute_pagfor;

UPDATE orbex_mat.fornecedor
   SET codigo_banco = 237, codigo_agencia = '1234', digito_agencia = '3', conta_corrente_fornecedor = '12345',
       digito_conta_corrente = '5', tipo_pessoa = 'J', tipo_conta = '1', tipo_chave = '02',
       chave_pix = 'FINANCEIRO@POSTORODOVIA.COM.BR'
 WHERE codigo_fornecedor = 39001;
UPDATE orbex_mat.fornecedor
   SET codigo_banco = 341, codigo_agencia = '0412', conta_corrente_fornecedor = '77810', digito_conta_corrente = '2',
       tipo_pessoa = 'J', tipo_conta = '2', tipo_chave = '03', chave_pix = '61298470000144'
 WHERE codigo_fornecedor = 39002;

INSERT INTO orbex_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo_parametro, descricao) VALUES
  (96201, '2100', 'Empresas em Geral CNPJ');

INSERT INTO orbex_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
   descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
   codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
   tipo_documento, finalidade_doc, tipo_conta, tipo_chave, chave_pix, codigo_barra_boleto, codigo_banco, valor_documento,
   tipo_contribuinte, id_contribuinte, exercicio, id_parametro_pagamento_inss, valor_receita_bruta_acumulada, pagamento_fgts,
   valor_outras_entidades, codigo_indice)
VALUES
  -- A credit to the diesel supplier's Bradesco account (Pagfor layout).
  (96201, 95001, 500.00, 237, '01', 'Crédito Conta Corrente', 'Posto Rodovia Diesel Ltda', 'J', '04512876000110', 237,
   '1234', '3', '12345', '5', '05', NULL, '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 1),
  -- Part of the same title by a third party's boleto, through Banco do Brasil.
  (96202, 95001, 100.00, 1, '31', 'Pagamento de Títulos de outros Bancos', NULL, 'J', NULL, 1, NULL, NULL, NULL, NULL,
   NULL, NULL, '1', NULL, NULL, '00193373700000001000500940144816060680935031', 1, 100.00, NULL, NULL, NULL, NULL, 0, 0, 0, 1),
  -- The packaging supplier paid by PIX through Itaú.
  (96203, 95002, 300.00, 341, '45', 'PIX TRANSFERÊNCIA', NULL, 'J', NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, '20', '01', '03', '61298470000144', NULL, NULL, NULL, '2', NULL, NULL, NULL, 0, 0, 0, 1),
  -- The approved title's INSS (GPS) through Banco do Brasil.
  (96204, 95005, 4200.00, 1, '17', 'Tributo - GPS (Guia da Previdência Social)', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, '98', NULL, NULL, NULL, NULL, NULL, NULL, '1', '61298470000144', '112026', 96201, 0, 0, 0, 1);

-- The boleto's barcode split by the Banco do Brasil layout (barcode type 1).
UPDATE orbex_fin.titulo_pagar_modalidade
   SET id_tipo_codbar = 1, moeda = '9', digito_codigo_barra = '3', fator_vencimento = '3737',
       campo_livre = '0500940144816060680935031'
 WHERE id_titulo_pagar_modalidade = 96202;

-- Boleto and collection codes to type (keys 27900-27999).
--
-- Santander's boletos split by the FEBRABAN pieces, as the other banks' do.
INSERT INTO orbex_fin.config_boleto (sequencial_config_boleto, codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
SELECT 27900 + row_number() OVER (ORDER BY c.tipo, c.ordem), 33, c.tipo, c.ordem, c.nome_campo, c.descricao, c.posicao, c.tamanho
  FROM orbex_fin.config_boleto c
 WHERE c.codigo_banco = 1;

-- Two more INSS payment parameters for the tax pages' searches.
INSERT INTO orbex_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo_parametro, descricao) VALUES
  (27901, '2003', 'Empresas Optantes pelo Simples CNPJ'),
  (27902, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP');

-- A title of company 2's packaging supplier paid in two parts: a utility bill through Santander,
-- already decomposed (identifier 6, value 123,45, due 15/01/2025), and a Banco do Brasil
-- boleto of 100,00 whose code is still to be typed on its page:
--   barcode        00193373700000001000500940144816060680935031
--   typeable line  00190500954014481606906809350314337370000000100
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
   numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
   codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES
  (27901, 2, 2, 39002, 1, 'CONTA-0125', '.', 'D', date '2025-01-02', date '2025-01-15', date '2025-01-15', 223.45, 1, 'OPERADOR',
   0, 'N', 0, 'Energia do armazém e boleto de manutenção', 33);

INSERT INTO orbex_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
   descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
   codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto, valor_documento, finalidade_doc,
   valor_receita_bruta_acumulada, pagamento_fgts, valor_outras_entidades, codigo_indice)
VALUES
  (27901, 27901, 123.45, 33, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'Embalagens Paulista S/A', 'J',
   '61298470000144', NULL, '82690000001234501232025011512345678901234567', '826900000017234501232024501151234561789012345672',
   date '2025-01-15', 123.45, '98', 0, 0, 0, 1),
  (27902, 27901, 100.00, 1, '31', 'Pagamento de Títulos de outros Bancos', NULL, 'J', NULL, 1,
   NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 1);
UPDATE orbex_fin.titulo_pagar_modalidade SET id_tipo_codbar = 1 WHERE id_titulo_pagar_modalidade = 27902;

-- The serial barcode reader of the demo workstation: with ClientName=DEMO-LEITOR the
-- editor opens COM2 (mapped to a device by ORBEX_PORTAS_SERIAIS) at 9600 8N1.
INSERT INTO orbex_pcp.parametro_balanca
  (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor,
   controle_fluxo_leitor)
VALUES (1, 'DEMO-LEITOR', 'COM2', 9600, 8, 1, 'Nenhum', 'Nenhum');

-- Company 2's labour charges of January (keys 27920-27999): the FGTS guide paid by its
-- barcode through Banrisul (the box "Pagamento de FGTS" checked, the contributor by CNPJ)
-- and the payroll bank's tracked boleto through Bradesco's DDA, with its account and
-- document types.
INSERT INTO orbex_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, numero_titulo,
   numero_titulo_banco, origem, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao,
   codigo_usuario, situacao_aprovacao, valor_pago, observacao, codigo_banco)
VALUES
  (27920, 2, 2, 39002, 1, 'FGTS-0125', '.', 'D', date '2025-01-02', date '2025-01-20', date '2025-01-20', 80.00, 1, 'OPERADOR',
   0, 'N', 0, 'FGTS de janeiro e tarifa da folha', 41);

INSERT INTO orbex_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
   descricao_modalidade, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
   tipo_conta, tipo_documento, finalidade_doc, tipo_contribuinte, valor_receita_bruta_acumulada, pagamento_fgts,
   valor_outras_entidades, codigo_indice)
VALUES
  (27920, 27920, 50.00, 41, '11', 'Pagamento de Contas e Tributos com Código de Barras', 'Embalagens Paulista S/A', 'J',
   '61298470000144', NULL, NULL, NULL, '22', '2', 0, 1, 0, 1),
  (27921, 27920, 30.00, 237, '30', 'Rastreamento de Titulo (DDA)', 'Embalagens Paulista S/A', 'J', '61298470000144', 341,
   '01', '01', NULL, NULL, 0, 0, 0, 1);
