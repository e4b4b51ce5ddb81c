-- The insurance of an MDF-e: who is responsible (as on the CT-e), the insurer and the
-- policy; and the endorsement numbers it lists, which the endorsement of a carried
-- CT-e adds and its cancellation removes.
CREATE TABLE orbex_fis.mdfe_seguro (
  id_mdfe_seguro     numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe            numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  responsavel_seguro numeric(1),
  cnpj_responsavel   varchar(14),
  nome_seguradora    varchar(60),
  cnpj_seguradora    varchar(14),
  numero_apolice     varchar(20)
);
CREATE INDEX mdfe_seguro_mdfe ON orbex_fis.mdfe_seguro (id_mdfe);

CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_mdfe_seguro_averbacao;
CREATE TABLE orbex_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe_seguro           numeric(12) NOT NULL REFERENCES orbex_fis.mdfe_seguro,
  numero_averbacao         varchar(40)
);
CREATE INDEX mdfe_seguro_averbacao_seguro ON orbex_fis.mdfe_seguro_averbacao (id_mdfe_seguro);
