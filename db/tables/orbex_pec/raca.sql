-- Cattle breeds; the items of an order name them by their code.
CREATE TABLE orbex_pec.raca (
  id_raca     numeric(10)  NOT NULL PRIMARY KEY,
  codigo_raca varchar(10)  NOT NULL UNIQUE,
  descricao   varchar(60)  NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_raca;
