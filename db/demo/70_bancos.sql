-- Demo plant: the banks the plant works with, their branches and the plant's current
-- accounts, the barcode types of payable boletos and the layouts that cut a boleto's
-- 44-digit barcode and 47-digit typeable line into the payment data.
--   1 Banco do Brasil, 237 Bradesco (Pagfor files), 341 Itaú: accounts of company 1;
--   756 Sicoob: account of company 2; 104 Caixa: no account of the plant;
--   33 Santander: pays electronically (CNAB 240) but its layout is still to be typed.
-- Every bank with a layout has the FEBRABAN pieces; Bradesco's also cut the free field
-- into portfolio and nosso número, whose pieces in the typeable line straddle its
-- blocks and are joined in order.
INSERT INTO orbex_fin.banco
  (codigo_banco, nome, home_page, remessa_pagamento_eletronico, leiaute_pagfor,
   quantidade_linhas, largura, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1,
   linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data,
   linha_ano, coluna_ano)
VALUES
  (1,   'BANCO DO BRASIL S.A.',        'www.bb.com.br',        'S', 'CNAB 240', 22, 80, 2, 58, 5, 14, 7, 2, 9, 10, 12, 34, 12, 62),
  (33,  'BANCO SANTANDER (BRASIL) S.A.', 'www.santander.com.br', 'S', 'CNAB 240', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (104, 'CAIXA ECONOMICA FEDERAL',     'www.caixa.gov.br',     NULL, NULL,      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (237, 'BANCO BRADESCO S.A.',         'www.bradesco.com.br',  'S', 'PAGFOR',   22, 80, 2, 60, 5, 15, 7, 2, 9, 10, 12, 36, 12, 64),
  (341, 'ITAU UNIBANCO S.A.',          'www.itau.com.br',      'S', 'CNAB 240', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (756, 'BANCO COOPERATIVO SICOOB S.A.', 'www.sicoob.com.br',  'S', 'CNAB 240', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
-- The payable titles' demo may have named two of them already: the registry's data wins.
ON CONFLICT (codigo_banco) DO UPDATE SET
    nome = EXCLUDED.nome,
    home_page = EXCLUDED.home_page,
    remessa_pagamento_eletronico = EXCLUDED.remessa_pagamento_eletronico,
    leiaute_pagfor = EXCLUDED.leiaute_pagfor,
    quantidade_linhas = EXCLUDED.quantidade_linhas,
    largura = EXCLUDED.largura,
    linha_valor = EXCLUDED.linha_valor,
    coluna_valor = EXCLUDED.coluna_valor,
    linha_extenso1 = EXCLUDED.linha_extenso1,
    coluna_extenso1 = EXCLUDED.coluna_extenso1,
    linha_extenso2 = EXCLUDED.linha_extenso2,
    coluna_extenso2 = EXCLUDED.coluna_extenso2,
    linha_nominal = EXCLUDED.linha_nominal,
    coluna_nominal = EXCLUDED.coluna_nominal,
    linha_data = EXCLUDED.linha_data,
    coluna_data = EXCLUDED.coluna_data,
    linha_ano = EXCLUDED.linha_ano,
    coluna_ano = EXCLUDED.coluna_ano;

INSERT INTO orbex_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (1, 1,   '3307', '2', 'AGÊNCIA CUIABÁ CENTRO'),
  (2, 237, '0482', '7', 'AGÊNCIA CUIABÁ'),
  (3, 341, '1520', NULL, 'AGÊNCIA VÁRZEA GRANDE'),
  (4, 756, '3011', '4', 'AGÊNCIA RIO VERDE');

INSERT INTO orbex_fin.conta_corrente
  (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome, codigo_empresa) VALUES
  (1, 1, '45871', '3', 'BB MOVIMENTO MATRIZ', 1),
  (2, 2, '120334', '0', 'BRADESCO PAGAMENTOS MATRIZ', 1),
  (3, 3, '27654', '1', 'ITAU COBRANCA MATRIZ', 1),
  (4, 4, '88213', '6', 'SICOOB MOVIMENTO FILIAL GO', 2);

UPDATE orbex_fin.banco SET sequencial_conta_corrente = 1 WHERE codigo_banco = 1;
UPDATE orbex_fin.banco SET sequencial_conta_corrente = 2 WHERE codigo_banco = 237;
UPDATE orbex_fin.banco SET sequencial_conta_corrente = 3 WHERE codigo_banco = 341;
UPDATE orbex_fin.banco SET sequencial_conta_corrente = 4 WHERE codigo_banco = 756;

INSERT INTO orbex_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES
  (1, 'BOLETO BANCO DO BRASIL', 1, 1),
  (2, 'BOLETO BB CONVÊNIO 6 POSIÇÕES', 1, 0),
  (3, 'BOLETO BRADESCO', 237, 1),
  (4, 'BOLETO ITAU', 341, 1),
  (5, 'BOLETO SICOOB', 756, 1),
  (6, 'BOLETO CAIXA', 104, 1),
  (7, 'BOLETO SANTANDER', 33, 1);
SELECT setval('orbex_fin.sq_tipo_codbar', 7);

-- The FEBRABAN pieces, barcode (TIPO 0) then typeable line (TIPO 1).
INSERT INTO orbex_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho)
SELECT b.codigo_banco, p.tipo, p.ordem, p.nome_campo, p.descricao, p.posicao, p.tamanho
  FROM (VALUES (1), (104), (237), (341), (756)) b (codigo_banco)
 CROSS JOIN (VALUES
   (0, 1,  'CODIGO_BANCO',        'BANCO',                  1,  3),
   (0, 2,  'MOEDA',               'MOEDA',                  4,  1),
   (0, 3,  'DIGITO_CODIGO_BARRA', 'DÍGITO VERIFICADOR',     5,  1),
   (0, 4,  'FATOR_VENCIMENTO',    'FATOR VENCIMENTO',       6,  4),
   (0, 5,  'VALOR_DOCUMENTO',     'VALOR DOCUMENTO',       10, 10),
   (0, 6,  'CAMPO_LIVRE',         'CAMPO LIVRE',           20, 25),
   (1, 11, 'CODIGO_BANCO',        'BANCO',                  1,  3),
   (1, 12, 'MOEDA',               'MOEDA',                  4,  1),
   (1, 13, 'CAMPO_LIVRE',         'CAMPO LIVRE 1ª PARTE',   5,  5),
   (1, 14, 'CAMPO_LIVRE',         'CAMPO LIVRE 2ª PARTE',  11, 10),
   (1, 15, 'CAMPO_LIVRE',         'CAMPO LIVRE 3ª PARTE',  22, 10),
   (1, 16, 'DIGITO_CODIGO_BARRA', 'DÍGITO VERIFICADOR',    33,  1),
   (1, 17, 'FATOR_VENCIMENTO',    'FATOR VENCIMENTO',      34,  4),
   (1, 18, 'VALOR_DOCUMENTO',     'VALOR DOCUMENTO',       38, 10)
 ) p (tipo, ordem, nome_campo, descricao, posicao, tamanho);

INSERT INTO orbex_fin.config_boleto (codigo_banco, tipo, ordem, nome_campo, descricao, posicao, tamanho) VALUES
  (237, 0, 7,  'CARTEIRA',     'CARTEIRA',                  24,  2),
  (237, 0, 8,  'NOSSO_NUMERO', 'NOSSO NÚMERO',              26, 11),
  (237, 1, 19, 'CARTEIRA',     'CARTEIRA 1º DÍGITO',         9,  1),
  (237, 1, 20, 'CARTEIRA',     'CARTEIRA 2º DÍGITO',        11,  1),
  (237, 1, 21, 'NOSSO_NUMERO', 'NOSSO NÚMERO 1ª PARTE',     12,  9),
  (237, 1, 22, 'NOSSO_NUMERO', 'NOSSO NÚMERO 2ª PARTE',     22,  2);

-- Receivables: the plant's account at bank 104, which charges the titles of the
-- charging species "CO", and a correspondent pair: the SICOOB collects company 1's
-- titles through the Banco do Brasil account.
INSERT INTO orbex_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (5, 104, '0643', '1', 'AGÊNCIA CUIABÁ CPA'),
  (6, 756, '3012', '2', 'AGÊNCIA CUIABÁ SICOOB');
INSERT INTO orbex_fin.conta_corrente
  (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome, codigo_empresa, seq_conta_correspondente) VALUES
  (5, 5, '3107', '9', 'CAIXA COBRANCA MATRIZ', 1, NULL),
  (6, 6, '77120', '5', 'SICOOB COBRANCA CORRESPONDENTE', 1, 1);
UPDATE orbex_fin.banco SET sequencial_conta_corrente = 5 WHERE codigo_banco = 104;
UPDATE orbex_fin.banco SET banco_correspondente = 1 WHERE codigo_banco = 756;

-- The dot-matrix boleto routine that the bank registry names for Sicoob; the module
-- registers no such routine, so a dot-matrix print of its boletos ends in the print's
-- failure message.
UPDATE orbex_fin.banco SET procedure_imprime_boleto = 'ImprimeBoletoSicoob' WHERE codigo_banco = 756;
