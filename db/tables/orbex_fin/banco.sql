-- Banks the plant works with. SEQUENCIAL_CONTA_CORRENTE is the bank's default
-- current account, used for a receivable title that names no account of its own.
CREATE TABLE orbex_fin.banco (
  codigo_banco              numeric(5)   NOT NULL PRIMARY KEY,
  nome                      varchar(100) NOT NULL,
  sequencial_conta_corrente numeric(10)
);
