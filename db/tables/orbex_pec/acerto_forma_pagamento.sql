-- Payment lines of a settlement: the farmer's net value split by payment terms.
-- The database links each line to the payable title it creates
-- (SEQUENCIAL_TITULO_PAGAR). SITUACAO_PAGAMENTO 'C' a line of the settlement's
-- invoice; ID_HISTORICO_OCORRENCIA_DEV set on lines created for an occurrence
-- returned to the farmer, which the write-off check ignores.
CREATE TABLE orbex_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento   numeric(10)   NOT NULL PRIMARY KEY,
  id_acerto                   numeric(10)   NOT NULL,
  id_acerto_nota_fiscal       numeric(10),
  sequencial_nota_entrada     numeric(12),
  codigo_forma_pagamento      numeric(10),
  sequencial_especie_titulo   numeric(10),
  codigo_empenho              numeric(10),
  data                        timestamp(0),
  percentagem                 numeric(9,4),
  valor                       numeric(15,2) DEFAULT 0,
  situacao_pagamento          varchar(1)    DEFAULT 'C',
  sequencial_titulo_pagar     numeric(12),
  id_historico_ocorrencia_dev numeric(10),
  valor_abatimento_dev        numeric(15,2) DEFAULT 0,
  observacao                  varchar(4000)
);
CREATE INDEX acerto_forma_pagamento_acerto ON orbex_pec.acerto_forma_pagamento (id_acerto);
CREATE INDEX acerto_forma_pagamento_titulo ON orbex_pec.acerto_forma_pagamento (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_forma_pagamento;

-- The line's share of the settlement's advance and occurrence balance; a line made by
-- a complement occurrence (NOTA_OCORRENCIA_COMPLEMENTO set) is never rewritten by
-- the settlement save.
ALTER TABLE orbex_pec.acerto_forma_pagamento
  ADD COLUMN IF NOT EXISTS valor_adiantamento          numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_ocorrencia            numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_ocorrencia_complemento numeric(12);
