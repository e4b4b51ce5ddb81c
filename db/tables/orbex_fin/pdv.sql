-- The fiscal printers (ECF) and points of sale a manual invoice may name as the
-- issuer of the coupon it refers to, by company and the code typed on the invoice.
CREATE TABLE orbex_fin.pdv (
  sequencial_pdv numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5)   NOT NULL,
  codigo_pdv     numeric(10)  NOT NULL,
  nome_pdv       varchar(60),
  modelo         varchar(30),
  numero_serie   varchar(30),
  UNIQUE (codigo_empresa, codigo_pdv)
);
