-- The movements of exchange contracts that settle export titles: a receipt of such a
-- title (RECEBIMENTO_FATURA.ID_MOVIMENTO_CONTRATO_CAMBIO) names the movement that paid it.
CREATE TABLE IF NOT EXISTS orbex_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric(12) NOT NULL PRIMARY KEY,
  id_contrato_cambio           numeric(10) NOT NULL,
  valor                        numeric(15,2) DEFAULT 0
);

-- The receipts that settle receivable titles, one table per road:
--  - RECEBIMENTO_FATURA: a single title settled in cash, by payroll deduction or by
--    cancellation, and the origin titles of a conversion (SEQUENCIAL_CONVERSAO set);
--  - RECEBIMENTO_TITULO: the titles of one bank movement (SEQUENCIAL_MOVIMENTO_BANCARIO);
--  - RECEBIMENTO_TITULO_CHEQUE: the titles paid by post-dated cheques, tied to the
--    cheques by LINK_RECEBIMENTO_CHEQUE.
-- Each row carries the gross amount it settles of the title (VALOR_BRUTO), the net
-- amount received (VALOR_LIQUIDO = gross + surcharges - discounts) and the accounting
-- account (ORBEX_FIS.CONTA_CONTABIL key) of every surcharge and discount. The
-- database settles the title from its receipts (db/routines/orbex_fin/baixa_titulo_receber.sql).
CREATE TABLE orbex_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber     numeric(12) NOT NULL,
  codigo_tipo_baixa             varchar(5),
  valor_bruto                   numeric(15,2) DEFAULT 0,
  valor_liquido                 numeric(15,2) DEFAULT 0,
  acrescimo1                    numeric(15,2) DEFAULT 0,
  acrescimo2                    numeric(15,2) DEFAULT 0,
  desconto1                     numeric(15,2) DEFAULT 0,
  desconto2                     numeric(15,2) DEFAULT 0,
  conta_acrescimo1              numeric(10),
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10),
  data                          timestamp(0),
  observacao                    varchar(512),
  sequencial_conversao          numeric(12),
  -- the exchange-contract movement that paid an export title (ORBEX_FIN.MOVIMENTO_CONTRATO_CAMBIO)
  id_movimento_contrato_cambio  numeric(12),
  usuario                       varchar(63)  DEFAULT upper(session_user::text),
  data_criacao                  timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_recebimento_fatura;
ALTER TABLE orbex_fin.recebimento_fatura
  ALTER COLUMN sequencial_recebimento_fatura SET DEFAULT nextval('orbex_fin.sq_recebimento_fatura');
CREATE INDEX recebimento_fatura_titulo ON orbex_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE INDEX recebimento_fatura_data ON orbex_fin.recebimento_fatura (data);
CREATE INDEX recebimento_fatura_conversao ON orbex_fin.recebimento_fatura (sequencial_conversao);

-- The receipts of a bank movement: one row per title of the movement.
ALTER TABLE orbex_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(12),
  ADD COLUMN IF NOT EXISTS valor_bruto                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS conta_acrescimo1              numeric(10),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2              numeric(10),
  ADD COLUMN IF NOT EXISTS conta_desconto1               numeric(10),
  ADD COLUMN IF NOT EXISTS conta_desconto2               numeric(10),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(512);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_recebimento_titulo;
ALTER TABLE orbex_fin.recebimento_titulo
  ALTER COLUMN id_recebimento_titulo SET DEFAULT nextval('orbex_fin.sq_recebimento_titulo'),
  ALTER COLUMN usuario SET DEFAULT upper(session_user::text);
-- A title is settled once per movement: taking it out of the movement names both.
CREATE UNIQUE INDEX IF NOT EXISTS recebimento_titulo_movimento
  ON orbex_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber);
CREATE INDEX IF NOT EXISTS recebimento_titulo_data ON orbex_fin.recebimento_titulo (data);

CREATE TABLE orbex_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  codigo_tipo_baixa            varchar(5),
  valor_bruto                  numeric(15,2) DEFAULT 0,
  valor_liquido                numeric(15,2) DEFAULT 0,
  acrescimo1                   numeric(15,2) DEFAULT 0,
  acrescimo2                   numeric(15,2) DEFAULT 0,
  desconto1                    numeric(15,2) DEFAULT 0,
  desconto2                    numeric(15,2) DEFAULT 0,
  conta_acrescimo1             numeric(10),
  conta_acrescimo2             numeric(10),
  conta_desconto1              numeric(10),
  conta_desconto2              numeric(10),
  data                         timestamp(0),
  observacao                   varchar(512),
  usuario                      varchar(63)  DEFAULT upper(session_user::text),
  data_criacao                 timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_recebimento_titulo_cheque;
CREATE INDEX recebimento_titulo_cheque_titulo ON orbex_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE INDEX recebimento_titulo_cheque_data ON orbex_fin.recebimento_titulo_cheque (data);

-- Which cheques pay which cheque receipts: two titles paid by one cheque are two
-- receipts linked to the same cheque; one title paid by two cheques is one receipt
-- with two links.
CREATE TABLE orbex_fin.link_recebimento_cheque (
  id_link_recebimento_cheque   numeric(12) NOT NULL PRIMARY KEY,
  id_recebimento_titulo_cheque numeric(12) NOT NULL,
  sequencial_cheque_pre        numeric(12) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_link_recebimento_cheque;
ALTER TABLE orbex_fin.link_recebimento_cheque
  ALTER COLUMN id_link_recebimento_cheque SET DEFAULT nextval('orbex_fin.sq_link_recebimento_cheque');
CREATE INDEX link_recebimento_cheque_recebimento ON orbex_fin.link_recebimento_cheque (id_recebimento_titulo_cheque);
CREATE INDEX link_recebimento_cheque_cheque ON orbex_fin.link_recebimento_cheque (sequencial_cheque_pre);

-- The receipts a promissory note refers to: the note's title (SEQUENCIAL_TITULO_RECEBER)
-- and the bank receipts of the titles it replaced.
CREATE TABLE orbex_fin.link_recebimento_nota (
  id_link_recebimento_nota  numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  id_recebimento_titulo     numeric(12) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_link_recebimento_nota;
ALTER TABLE orbex_fin.link_recebimento_nota
  ALTER COLUMN id_link_recebimento_nota SET DEFAULT nextval('orbex_fin.sq_link_recebimento_nota');
CREATE INDEX link_recebimento_nota_titulo ON orbex_fin.link_recebimento_nota (sequencial_titulo_receber);

-- Conversions of receivable titles: the header of one conversion of a client's
-- titles; its items name the origin titles settled and the destination titles
-- created (ORBEX_FIN.ITEM_CONVERSAO_RECEBER, one of the two keys per item). ORIGEM
-- 'B' marks a title created by a substitute or complementary boleto.
CREATE TABLE orbex_fin.conversao_titulo_receber (
  sequencial_conversao numeric(12) NOT NULL PRIMARY KEY,
  data                 timestamp(0),
  codigo_cliente       numeric(10),
  usuario              varchar(63)  DEFAULT upper(session_user::text),
  data_criacao         timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_conversao_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_item_conversao_receber;
ALTER TABLE orbex_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ALTER COLUMN id_item_conversao_receber SET DEFAULT nextval('orbex_fin.sq_item_conversao_receber');
CREATE INDEX IF NOT EXISTS item_conversao_receber_conversao ON orbex_fin.item_conversao_receber (sequencial_conversao);
CREATE INDEX IF NOT EXISTS item_conversao_receber_origem ON orbex_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX IF NOT EXISTS item_conversao_receber_destino ON orbex_fin.item_conversao_receber (sequencial_titulo_destino);
