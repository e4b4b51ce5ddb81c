-- The boletos stored for a receivable title: the PDF file as it was drawn, its name,
-- the value charged, the eight instruction lines and the whole laid-out message. The
-- newest row by DATA_CRIACAO is the title's current boleto. ORIGEM 'A' came from the
-- invoicing (the console), anything else from a manual request.
CREATE TABLE IF NOT EXISTS orbex_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  nome_arquivo              varchar(200),
  boleto_impresso           bytea,
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text,
  justificativa             varchar(500),
  usuario_criacao           varchar(63) DEFAULT upper(session_user::text),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS titulo_receber_boleto_titulo
  ON orbex_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_receber_boleto;

-- What a collection instruction does to the boleto's deduction: an instruction that
-- changes the deduction ('A') with a numeric complement ('N') adds its complement, or
-- subtracts it when TIPO_MODIFICACAO is 'S'.
ALTER TABLE orbex_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS tipo_complemento varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_modificacao varchar(1);

-- Instructions a bank must not receive (NAO_ENVIAR 1): their amounts stay out of the
-- boleto's deduction.
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_banco (
  codigo_instrucao_cobranca numeric(10) NOT NULL,
  codigo_banco              numeric(5)  NOT NULL,
  nao_enviar                numeric(1)  DEFAULT 0,
  PRIMARY KEY (codigo_instrucao_cobranca, codigo_banco)
);

-- Collection portfolios of the charging species (ESPECIE_COBRANCA.CODIGO_CARTEIRA):
-- the code printed on the boleto, the document species ("DM", "DMI"), the collection
-- type and the days after the due date when an unpaid boleto goes to protest.
CREATE TABLE IF NOT EXISTS orbex_fin.carteira (
  codigo_carteira        varchar(10)  NOT NULL PRIMARY KEY,
  descricao              varchar(100),
  carteira_impressao     varchar(10),
  especie_boleto         varchar(5),
  tipo_cobranca_carteira numeric(1) DEFAULT 0,
  dias_protesto          numeric(5)  DEFAULT 0
);

-- The assignor data of an account charged through the DAYCOVAL operation.
CREATE TABLE IF NOT EXISTS orbex_fin.parametros_cobranca (
  sequencial_conta_corrente numeric(10) NOT NULL PRIMARY KEY,
  codigo_operacao           varchar(20),
  codigo_cedente            varchar(20),
  digito_cedente            varchar(2)
);

-- SERASA PEFIN items (debts reported to the credit bureau) keep the boleto that
-- charges them in their own row.
CREATE TABLE IF NOT EXISTS orbex_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12),
  boleto_impresso           bytea,
  nome_arquivo              varchar(200),
  linha_digitavel           varchar(60),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  local_pagamento           varchar(200)
);
