-- Payments of payable titles; ESTORNO 1 marks a reversed payment. A payment made
-- through an electronic-payment modality points to it (ID_TITULO_PAGAR_MODALIDADE);
-- its bank movement gives the account, agency and document it left by.
-- VALOR is the net amount paid; VALOR_BRUTO before ACRESCIMO1/2 and DESCONTO1/2.
CREATE TABLE IF NOT EXISTS orbex_fin.pagamento_titulo (
  sequencial_pagamento_titulo numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar     numeric(12)   NOT NULL,
  data_pagamento              timestamp(0),
  valor                       numeric(15,2) DEFAULT 0,
  estorno                     numeric(1)    DEFAULT 0,
  valor_bruto                 numeric(15,2) DEFAULT 0,
  acrescimo1                  numeric(15,2) DEFAULT 0,
  acrescimo2                  numeric(15,2) DEFAULT 0,
  desconto1                   numeric(15,2) DEFAULT 0,
  desconto2                   numeric(15,2) DEFAULT 0,
  codigo_tipo_baixa           varchar(5),
  codigo_indice               numeric(5),
  valor_cotacao               numeric(15,6) DEFAULT 1,
  sequencial_movimento_bancario numeric(12),
  id_titulo_pagar_modalidade  numeric(12),
  observacao                  varchar(255),
  usuario                     varchar(63),
  data_criacao                timestamp(0)  DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON orbex_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_pagamento_titulo;
