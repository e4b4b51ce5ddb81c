-- Bank remittances and bank returns of collection: the remittance gives the
-- instructions it sent their SEQUENCIAL_REMESSA, the return the instructions it
-- answered their SEQUENCIAL_RETORNO (both written outside the module).
CREATE TABLE IF NOT EXISTS orbex_fin.remessa (
  sequencial_remessa        numeric(12) NOT NULL PRIMARY KEY,
  numero_remessa            numeric(12),
  data_remessa              timestamp(0),
  codigo_banco              numeric(5),
  sequencial_conta_corrente numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_remessa;
