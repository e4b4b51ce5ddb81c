-- Receivable titles. The current account of a title's boleto is its
-- correspondent account, else its own account, else its bank's default account.
CREATE TABLE orbex_fin.titulo_receber (
  sequencial_titulo_receber numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5),
  codigo_banco              numeric(5),
  id_especie_cobranca       numeric(10),
  sequencial_conta_corrente numeric(10),
  seq_conta_correspondente  numeric(10),
  numero_titulo             varchar(30),
  data_vencimento           timestamp(0),
  valor                     numeric(15,2),
  data_baixa                timestamp(0),
  data_vencimento_original  timestamp(0),
  desconto                  numeric(9,4)  DEFAULT 0,  -- percent
  codigo_indice             numeric(5),
  codigo_representante      numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_receber;
-- The receivable title as its list and detail keep it. CODIGO_EMPRESA_LOCAL is the
-- branch that charges the title; ORIGEM 'D' manual, 'P' forecast, 'F' invoicing,
-- 'T' contract, 'A' advance, 'M' tuition, 'O' conversion; MANUAL 1 for origin 'D'.
-- SITUACAO_APROVACAO 'P' pending, 'N' awaiting approval, 'R' refused, null approved.
-- NUMERO_TITULO_BANCO is the bank's number, '.' until one is drawn.
ALTER TABLE orbex_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_empresa_local         numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem        numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_cliente               numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente_emitente      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo          numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo    numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa            varchar(5),
  ADD COLUMN IF NOT EXISTS banco_correspondente         numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_bordero           numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida        numeric(12),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto       varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio          numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_cobranca          numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_ad                numeric(12),
  ADD COLUMN IF NOT EXISTS numero_cobranca              numeric(12) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex        numeric(12),
  ADD COLUMN IF NOT EXISTS id_contrato                  numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_anterior   numeric(12),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco          varchar(30) DEFAULT '.',
  ADD COLUMN IF NOT EXISTS data_emissao                 timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_recebido               numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS multa                        numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mora_diaria                  numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_desconto                timestamp(0),
  ADD COLUMN IF NOT EXISTS abatimento                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesas                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS comissao                     numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_comissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS termo_responsabilidade       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_indice_lucro_perda    numeric(5),
  ADD COLUMN IF NOT EXISTS valor_lucro_perda            numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_lucro_perda             timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_cambio_faturamento     numeric(15,6),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio       timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio      numeric(15,6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS origem                       varchar(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS manual                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_aprovacao           varchar(1),
  ADD COLUMN IF NOT EXISTS data_aprovacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao            varchar(63),
  ADD COLUMN IF NOT EXISTS usuario_criacao              varchar(63) DEFAULT upper(session_user::text),
  ADD COLUMN IF NOT EXISTS data_criacao                 timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa                varchar(63),
  ADD COLUMN IF NOT EXISTS codigo_representante_baixa   numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_reabertura           varchar(63),
  ADD COLUMN IF NOT EXISTS data_reabertura              timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa                varchar(500),
  ADD COLUMN IF NOT EXISTS observacao                   varchar(1024),
  ADD COLUMN IF NOT EXISTS retornado_carteira_cobranca  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto     varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_remessa                 varchar(2),
  ADD COLUMN IF NOT EXISTS supplier_codigo_autorizacao  varchar(60),
  ADD COLUMN IF NOT EXISTS nosso_numero_bcocorrespondente varchar(30),
  ADD COLUMN IF NOT EXISTS data_baixa_perda             timestamp(0),
  ADD COLUMN IF NOT EXISTS data_integracao              timestamp(0),
  -- interest rates a new title of a conversion carries, and its free situation mark
  ADD COLUMN IF NOT EXISTS juros                        numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_banco                  numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_cheque                 numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_dinheiro               numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao                     varchar(1);
CREATE INDEX IF NOT EXISTS titulo_receber_vencimento ON orbex_fin.titulo_receber (data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_receber_numero ON orbex_fin.titulo_receber (numero_titulo, codigo_empresa);

-- Remark lines of a title (cooperatives): day, invoice number and series, value.
CREATE TABLE IF NOT EXISTS orbex_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  observacao1                  timestamp(0),   -- day
  observacao2                  varchar(20),    -- invoice number
  observacao3                  varchar(5),     -- series
  observacao4                  numeric(15,2)   -- value
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo ON orbex_fin.titulo_receber_observacao (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_receber_observacao;

-- Collection follow-up comments of a title.
CREATE TABLE IF NOT EXISTS orbex_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  id_ocorrencia_titulo_receber numeric(12),
  sequencial_cheque_pre        numeric(12),
  data_ocorrencia              timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  data_prox_ocorrencia         timestamp(0),
  comentario                   text,
  usuario                      varchar(63) DEFAULT upper(session_user::text)
);
CREATE INDEX IF NOT EXISTS comentario_titulo_receber_titulo ON orbex_fin.comentario_titulo_receber (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_comentario_titulo_receber;

-- Collection portfolios and the bordereaux that hand titles to a bank or factoring
-- company; CARTEIRA_ATUAL names a title's current portfolio.
CREATE TABLE IF NOT EXISTS orbex_fin.carteira_cobranca (
  id_carteira_cobranca numeric(10) NOT NULL PRIMARY KEY,
  descricao            varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS orbex_fin.carteira_atual (
  sequencial_titulo_receber numeric(12) NOT NULL PRIMARY KEY,
  id_carteira_cobranca      numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS orbex_fin.bordero (
  sequencial_bordero        numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5),
  data                      timestamp(0),
  codigo_banco              numeric(5),
  sequencial_conta_corrente numeric(10),
  valor_bruto               numeric(15,2) DEFAULT 0,
  juros                     numeric(15,2) DEFAULT 0,
  tarifa                    numeric(15,2) DEFAULT 0,
  recompra                  numeric(15,2) DEFAULT 0,
  outras_taxas              numeric(15,2) DEFAULT 0,
  valor_liquido             numeric(15,2) DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_bordero;

-- 1: an advance of the order, billed before the invoice; printing the invoice does not
-- renumber it after the invoice.
ALTER TABLE orbex_fin.titulo_receber ADD COLUMN IF NOT EXISTS titulo_adiantamento numeric(1) DEFAULT 0;
