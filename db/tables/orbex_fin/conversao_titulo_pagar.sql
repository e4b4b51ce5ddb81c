-- Conversions of payable titles: origin titles turned into destination titles; each
-- item carries the part of an origin that went into a destination.
CREATE TABLE orbex_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(12)   NOT NULL PRIMARY KEY,
  data                 timestamp(0),
  valor                numeric(15,2) DEFAULT 0,
  usuario              varchar(63)
);
CREATE TABLE orbex_fin.item_conversao_pagar (
  id_item_conversao_pagar  numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_conversao     numeric(12)   NOT NULL,
  sequencial_titulo_origem numeric(12)   NOT NULL,
  sequencial_titulo_destino numeric(12)  NOT NULL,
  valor                    numeric(15,2) DEFAULT 0
);
CREATE INDEX item_conversao_pagar_origem ON orbex_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX item_conversao_pagar_destino ON orbex_fin.item_conversao_pagar (sequencial_titulo_destino);
-- Titles paid with supplier advances: the advance title, the title it paid and how much.
CREATE TABLE orbex_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar           numeric(12)   NOT NULL,
  sequencial_titulo_adiantamento    numeric(12)   NOT NULL,
  data_baixa                        timestamp(0),
  valor_pago                        numeric(15,2) DEFAULT 0
);
CREATE INDEX pagamento_tit_com_adiantamento_titulo ON orbex_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX pagamento_tit_com_adiantamento_adto ON orbex_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);
-- Cancelled write-offs of payable ('P') and receivable documents.
CREATE TABLE orbex_fin.historico_cancelamento_liquida (
  id_historico_cancelamento numeric(12)   NOT NULL PRIMARY KEY,
  tipo                      varchar(1)    NOT NULL,
  id_documento              numeric(12)   NOT NULL,
  data                      timestamp(0),
  valor                     numeric(15,2) DEFAULT 0,
  usuario                   varchar(63),
  data_criacao              timestamp(0)  DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX historico_cancelamento_liquida_documento ON orbex_fin.historico_cancelamento_liquida (tipo, id_documento);
