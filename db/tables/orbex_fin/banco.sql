-- Banks the plant works with. SEQUENCIAL_CONTA_CORRENTE is the bank's default
-- current account, used for a receivable title that names no account of its own.
-- The bank registry also keeps here the name of the routine that prints the bank's
-- boletos on dot-matrix printers and the print positions of its cheques (line and
-- column of each part, for up to three cheques a sheet). REMESSA_PAGAMENTO_ELETRONICO
-- and LEIAUTE_PAGFOR tell the payment screens how the bank takes electronic payments;
-- they are maintained outside the registry.
CREATE TABLE orbex_fin.banco (
  codigo_banco              numeric(5)   NOT NULL PRIMARY KEY,
  nome                      varchar(100) NOT NULL,
  sequencial_conta_corrente numeric(10),
  home_page                 varchar(100),
  procedure_imprime_boleto  varchar(100),
  quantidade_linhas         numeric(5)   DEFAULT 0,
  largura                   numeric(5)   DEFAULT 0,
  impressao_oitavos         numeric(1)   DEFAULT 0,
  quantidade_cheques        numeric(2)   DEFAULT 1,
  linha_valor               numeric(5)   DEFAULT 0,
  coluna_valor              numeric(5)   DEFAULT 0,
  linha_extenso1            numeric(5)   DEFAULT 0,
  coluna_extenso1           numeric(5)   DEFAULT 0,
  linha_extenso2            numeric(5)   DEFAULT 0,
  coluna_extenso2           numeric(5)   DEFAULT 0,
  linha_nominal             numeric(5)   DEFAULT 0,
  coluna_nominal            numeric(5)   DEFAULT 0,
  linha_data                numeric(5)   DEFAULT 0,
  coluna_data               numeric(5)   DEFAULT 0,
  linha_ano                 numeric(5)   DEFAULT 0,
  coluna_ano                numeric(5)   DEFAULT 0,
  coluna_valor_cheque2      numeric(5)   DEFAULT 0,
  coluna_extenso1_cheque2   numeric(5)   DEFAULT 0,
  coluna_extenso2_cheque2   numeric(5)   DEFAULT 0,
  coluna_nominal_cheque2    numeric(5)   DEFAULT 0,
  coluna_data_cheque2       numeric(5)   DEFAULT 0,
  coluna_ano_cheque2        numeric(5)   DEFAULT 0,
  coluna_valor_cheque3      numeric(5)   DEFAULT 0,
  coluna_extenso1_cheque3   numeric(5)   DEFAULT 0,
  coluna_extenso2_cheque3   numeric(5)   DEFAULT 0,
  coluna_nominal_cheque3    numeric(5)   DEFAULT 0,
  coluna_data_cheque3       numeric(5)   DEFAULT 0,
  coluna_ano_cheque3        numeric(5)   DEFAULT 0,
  taxa                      numeric(15,4),
  endereco                  varchar(100),
  cidade                    varchar(60),
  cep                       varchar(10),
  sequencial_conta_garantida numeric(10),
  incide_fluxo              varchar(1),
  sequencial_conta_cobranca numeric(10),
  remessa_pagamento_eletronico varchar(20),
  leiaute_pagfor            varchar(20)
);
-- 1: the bank collects through a correspondent (the account's SEQ_CONTA_CORRESPONDENTE).
ALTER TABLE orbex_fin.banco ADD COLUMN IF NOT EXISTS banco_correspondente numeric(1) DEFAULT 0;
-- Boletos of the bank. NUMERO_DOCUMENTO_BOLETO: the document number printed is the
-- sales order's ('P'), the outgoing invoice's ('N') or the title's own (anything else).
-- TIPO_NUMERACAO_BOLETO: nosso números are drawn per bank ('B', null read so, the last
-- one in NUMERO_BOLETO) or per account ('C', CONTA_CORRENTE.NUMERO_BOLETO); under 'B'
-- the assignor code is the bank's CODIGO_EMPRESA_BANCO and DIGITO_EMPRESA_BANCO.
-- OBSERVACAO_BOLETO: the instruction text with its placeholders ("<numero nota>", ...);
-- HTML_BOLETO_COBREBEMX: a receipt layout of the outside boleto component.
ALTER TABLE orbex_fin.banco
  ADD COLUMN IF NOT EXISTS numero_documento_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS local_pagamento         varchar(200),
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto   varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto           numeric(20) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco    varchar(20),
  ADD COLUMN IF NOT EXISTS digito_empresa_banco    varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_boleto       varchar(4000),
  ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx   text;
