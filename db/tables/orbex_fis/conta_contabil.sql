-- The unified chart of accounts of a company: CONTA is the account's code (an
-- ORBEX_GER.EMPENHO code), ID_CONTA_PAI its parent; POSSUI_CENTRO_CUSTO 1 when a
-- posting to it needs a cost centre.
CREATE TABLE IF NOT EXISTS orbex_fis.conta_contabil (
  id_conta_contabil   numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa      numeric(5)   NOT NULL,
  conta               numeric(10)  NOT NULL,
  descricao           varchar(100),
  id_conta_pai        numeric(10),
  possui_centro_custo numeric(1)   DEFAULT 0
);
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON orbex_fis.conta_contabil (conta, codigo_empresa);
