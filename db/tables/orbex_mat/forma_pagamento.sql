-- Payment terms (cash, 30 days, ...).
CREATE TABLE orbex_mat.forma_pagamento (
  codigo_forma_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  forma_pagamento        varchar(60)  NOT NULL,
  dias                   numeric(4)   DEFAULT 0,
  a_vista                numeric(1)   DEFAULT 0,
  ativo                  numeric(1)   DEFAULT 1
);
