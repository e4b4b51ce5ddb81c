-- Advances paid to a supplier outside a purchase order (the payable title of origin
-- "A"), and what the supplier paid back of them (receivable titles).
CREATE TABLE IF NOT EXISTS orbex_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10)   NOT NULL PRIMARY KEY,
  codigo_empresa             numeric(5),
  codigo_fornecedor          numeric(10),
  sequencial_titulo_pagar    numeric(12),
  valor                      numeric(15,2) DEFAULT 0,
  data                       timestamp(0),
  valor_ressarcido           numeric(15,2) DEFAULT 0
);
CREATE TABLE orbex_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric(10)   NOT NULL PRIMARY KEY,
  id_adiantamento_fornecedor   numeric(10)   NOT NULL,
  sequencial_titulo_receber    numeric(12),
  valor                        numeric(15,2) DEFAULT 0
);
-- Invoice payments of a payable title (a title offset against an invoice, such as a
-- goods-return invoice) and the reversals of payments.
CREATE TABLE orbex_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  data                    timestamp(0),
  valor                   numeric(15,2) DEFAULT 0,
  codigo_tipo_baixa       varchar(5),
  usuario                 varchar(63),
  data_criacao            timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  -- the goods-return invoice whose value was deducted, when the payment was one
  sequencial_nota_devolucao numeric(12)
);
CREATE INDEX pagamento_fatura_titulo ON orbex_fin.pagamento_fatura (sequencial_titulo_pagar);
-- A reversal points to the bank movement it reversed and to the one it generated.
CREATE TABLE orbex_fin.estorno_pagamento (
  id_estorno_pagamento numeric(12) NOT NULL PRIMARY KEY,
  data                 timestamp(0),
  usuario              varchar(63),
  data_criacao         timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  id_movimento_estornado numeric(12),
  id_movimento_gerado    numeric(12)
);
CREATE TABLE orbex_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    numeric(12)   NOT NULL,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  data_pagamento          timestamp(0),
  valor_bruto             numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  PRIMARY KEY (id_estorno_pagamento, sequencial_titulo_pagar)
);
