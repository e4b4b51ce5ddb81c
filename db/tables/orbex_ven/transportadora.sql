-- Carriers that haul the cattle.
CREATE TABLE orbex_ven.transportadora (
  sequencial_transportadora numeric(10)  NOT NULL PRIMARY KEY,
  razao_social              varchar(100) NOT NULL,
  cnpj                      varchar(20),
  ativa                     numeric(1)   DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_transportadora;
