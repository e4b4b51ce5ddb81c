-- Payment terms (cash, 30 days, ...). DESCRICAO is the name the settlement's
-- payment lines show; TIPO 'VI' a cash term, 'PR' a term paid later. Code 99 is the
-- term whose due date the user types.
CREATE TABLE orbex_mat.forma_pagamento (
  codigo_forma_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  forma_pagamento        varchar(60)  NOT NULL,
  dias                   numeric(4)   DEFAULT 0,
  a_vista                numeric(1)   DEFAULT 0,
  ativo                  numeric(1)   DEFAULT 1,
  descricao              varchar(60),
  tipo                   varchar(2)
);
