-- The installments of a payment condition, by their days after emission.
CREATE TABLE IF NOT EXISTS orbex_ven.parcela_condicao (
  sequencial_parcela_condicao   numeric(10) NOT NULL PRIMARY KEY,
  sequencial_condicao_pagamento numeric(10) NOT NULL,
  quantidade_dias               numeric(5)  DEFAULT 0
);
