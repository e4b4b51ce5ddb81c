-- Payment conditions (the code the user types and its key).
CREATE TABLE IF NOT EXISTS orbex_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric(10)  NOT NULL PRIMARY KEY,
  codigo_condicao_pagamento     numeric(10)  NOT NULL UNIQUE,
  descricao                     varchar(100) NOT NULL,
  tipo_condicao                 numeric(1)   DEFAULT 0  -- 0 cash, 1 term, 2 other
);
