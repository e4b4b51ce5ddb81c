-- The tenders a point of sale takes (cash, card, store credit...), each with the tax
-- authority's payment code (CODIGO_FORMA_PGTO_SEFAZ, two digits: 01 cash, 03 credit
-- card, 04 debit card, 05 store credit, 99 others).
CREATE TABLE orbex_pdv.forma_pagamento (
  sequencial_forma_pagamento numeric(5)  NOT NULL PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  codigo_forma_pgto_sefaz    varchar(2)  NOT NULL,
  ativo                      numeric(1)  DEFAULT 1 NOT NULL
);
