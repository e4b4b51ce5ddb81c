-- INSS payment parameters (GPS payment codes) that a tax payment modality names.
CREATE TABLE orbex_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(12)  NOT NULL PRIMARY KEY,
  codigo_parametro            varchar(10)  NOT NULL,
  descricao                   varchar(500)
);
CREATE SEQUENCE IF NOT EXISTS orbex_rh.sq_parametro_pagamento_inss;
