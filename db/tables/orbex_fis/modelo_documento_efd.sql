-- Fiscal document models of the digital bookkeeping (55 NF-e, 04 producer invoice,
-- 01 model 1 ...).
CREATE TABLE orbex_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10)  NOT NULL PRIMARY KEY,
  codigo                  varchar(2)   NOT NULL,
  descricao               varchar(100)
);

-- 1: the items' natures of operation of the model's invoices are checked against the
-- states of issuer and recipient.
ALTER TABLE orbex_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS valida_cfop numeric(1) DEFAULT 0;
