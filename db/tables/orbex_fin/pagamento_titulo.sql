-- Payments of payable titles; ESTORNO 1 marks a reversed payment.
CREATE TABLE IF NOT EXISTS orbex_fin.pagamento_titulo (
  sequencial_pagamento_titulo numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar     numeric(12)   NOT NULL,
  data_pagamento              timestamp(0),
  valor                       numeric(15,2) DEFAULT 0,
  estorno                     numeric(1)    DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON orbex_fin.pagamento_titulo (sequencial_titulo_pagar);
