-- Payment terms of a purchase order: the share (PORCENTAGEM) of the order's value
-- due on each date; an order is closed only when the shares reach 100 %.
CREATE TABLE IF NOT EXISTS orbex_pec.forma_pagamento_ordem_compra (
  id_forma_pagamento_ordem_compra numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado            numeric(10)  NOT NULL,
  codigo_forma_pagamento          numeric(10),
  data_vencimento                 timestamp(0),
  porcentagem                     numeric(9,4) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS forma_pagamento_ordem_compra_ordem ON orbex_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_forma_pagamento_ordem_compra;
