-- Payment forms of the farmer settlements: a cash form has no days.
CREATE TABLE IF NOT EXISTS orbex_mat.forma_pagamento (
  id_forma_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  descricao          varchar(60)  NOT NULL,
  quantidade_dias    numeric(5)   DEFAULT 0
);
