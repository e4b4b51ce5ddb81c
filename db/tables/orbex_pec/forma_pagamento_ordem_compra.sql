-- The payment terms of a purchase order: each share (PORCENTAGEM) of the value
-- due DIAS after the billing date, paid in a title species. FORMA_PAGAMENTO: 'VI'
-- cash or 'PR' term, as the order's editor chose for the line.
CREATE TABLE IF NOT EXISTS orbex_pec.forma_pagamento_ordem_compra (
  id_forma_pagamento_ordem_compra numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado            numeric(10)  NOT NULL,
  codigo_forma_pagamento          numeric(10)  NOT NULL,
  porcentagem                     numeric(9,4) DEFAULT 100,
  data                            timestamp(0),
  sequencial_especie_titulo       numeric(10),
  dias                            numeric(4),
  data_vencimento                 timestamp(0),
  forma_pagamento                 varchar(2)
);
CREATE INDEX forma_pagamento_ordem_compra_ordem ON orbex_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_forma_pagamento_ordem_compra;
