-- The plant's clients (entities in the client role), with their CNPJ or CPF and
-- state registration.
CREATE TABLE orbex_fin.cliente (
  codigo_cliente     numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade        numeric(10),
  cgc                varchar(20),
  inscricao_estadual varchar(20),
  -- name, person type ('J' legal entity, 'F' natural person, 'E' foreign), address
  -- and the free-trade-zone registration (SUFRAMA) with its validity
  razao_social       varchar(100),
  tipo_pessoa        varchar(1),
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  cep                varchar(10),
  uf                 varchar(2),
  fone               varchar(20),
  id_pais            numeric(5),
  suframa            varchar(20),
  data_validade_suframa timestamp(0)
);
CREATE INDEX cliente_entidade ON orbex_fin.cliente (id_entidade);
-- The billing address, printed on the client's boletos when it is filled.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca   varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca   varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca      varchar(10);

-- The client's own daily interest on its boletos: with UTILIZA_MORA_DIARIA 1 the
-- invoice boleto print takes PERCENTUAL_MORA_DIARIA instead of the species' rate.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1)   DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(9,4) DEFAULT 0;

-- How the client's credit is analysed: FORMA_ANALISE_CREDITO 2 finances it through the
-- outside B2B payment service Supplier Pay (null reads as 0), of the analysis type
-- ID_TIPO_ANALISE_CREDITO.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS forma_analise_credito   numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric(10);

-- The head office's CNPJ of a branch customer: a manual invoice's reference search
-- lists the invoices of the customer's whole company group.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);

-- 1: the client takes part in the traceability service (its orders' boxes are sent).
ALTER TABLE orbex_fin.cliente ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) DEFAULT 0;

-- The client's coordinates (a trip's delivery point when the order names no place).
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude  numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude numeric(12,8);

-- The shipping data file of each invoice, mailed to the client's invoicing ("FA")
-- addresses when ENVIAR_ARQUIVO_EXPEDICAO_EMAIL is 1, in the layout
-- ID_LAYOUT_ARQUIVO_EXP_REC (ORBEX_VEN.LAYOUT_ARQUIVO_EXP_REC).
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_layout_arquivo_exp_rec      numeric(10);

-- CONSUMIDOR_FINAL 1: the customer buys as final consumer (the ICMS group's final
-- consumer rules and the DIFAL of a contributor apply).
ALTER TABLE orbex_fin.cliente ADD COLUMN IF NOT EXISTS consumidor_final numeric(1) DEFAULT 0;

-- The client's credit situation: the payment conditions it may buy with
-- (ORBEX_FIN.CONDICAO_SITUACAO).
ALTER TABLE orbex_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric(10);

-- What a client's orders take: its sales region, default price table, whether it may
-- get the special discount (1), its per-order and credit limits, and the charging
-- species of its own (one may be the default, PADRAO 1).
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tabela_preco    numeric(10),
  ADD COLUMN IF NOT EXISTS permitir_desconto_especial numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_pedido              numeric(15,2),
  ADD COLUMN IF NOT EXISTS limite_credito             numeric(15,2);
CREATE TABLE IF NOT EXISTS orbex_fin.especie_cobranca_cliente (
  codigo_cliente      numeric(10) NOT NULL,
  id_especie_cobranca numeric(10) NOT NULL,
  padrao              numeric(1)  DEFAULT 0,
  PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
-- A client's credit situation, which decides the payment conditions it may buy with.
CREATE TABLE IF NOT EXISTS orbex_fin.situacao_cliente (
  sequencial_situacao_cliente numeric(10)  NOT NULL PRIMARY KEY,
  descricao                   varchar(100)
);
