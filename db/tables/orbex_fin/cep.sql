-- Postal codes ("99999-999") and the city they belong to.
CREATE TABLE orbex_fin.cep (
  cep           varchar(10)  NOT NULL PRIMARY KEY,
  codigo_cidade numeric(10)  NOT NULL,
  logradouro    varchar(200),
  bairro        varchar(100)
);
CREATE INDEX cep_cidade ON orbex_fin.cep (codigo_cidade);
