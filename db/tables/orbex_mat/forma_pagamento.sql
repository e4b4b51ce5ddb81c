-- Payment terms (cash, 30 days, ...). DESCRICAO and TIPO ('VI' cash, 'PR' term) are
-- the names the purchase orders read; they follow FORMA_PAGAMENTO and A_VISTA, so
-- the two readings of a form cannot disagree.
CREATE TABLE orbex_mat.forma_pagamento (
  codigo_forma_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  forma_pagamento        varchar(60)  NOT NULL,
  dias                   numeric(4)   DEFAULT 0,
  a_vista                numeric(1)   DEFAULT 0,
  ativo                  numeric(1)   DEFAULT 1,
  descricao              varchar(60)  GENERATED ALWAYS AS (forma_pagamento) STORED,
  tipo                   varchar(2)   GENERATED ALWAYS AS (CASE WHEN a_vista = 1 THEN 'VI' ELSE 'PR' END) STORED
);
