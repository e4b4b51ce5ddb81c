-- The payment conditions a client situation allows.
CREATE TABLE IF NOT EXISTS orbex_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
