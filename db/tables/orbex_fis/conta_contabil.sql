-- The chart of accounts of a company.
CREATE TABLE orbex_fis.conta_contabil (
  codigo_conta       numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa     numeric(5),
  classificacao      varchar(30),
  descricao          varchar(100) NOT NULL,
  codigo_conta_pai   numeric(10),
  ativa              numeric(1)   DEFAULT 1
);
