-- The scale's weighings of vehicles (the truck's plate and state, gross and net
-- weight); a cancelled weighing (CANCELADO 1) is not used on documents.
CREATE TABLE orbex_pec.pesagem (
  id_pesagem     numeric(12)   NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5)    NOT NULL,
  placa          varchar(10),
  uf_placa       varchar(2),
  data_pesagem   timestamp(0),
  peso_bruto     numeric(15,3) DEFAULT 0,
  peso_liquido   numeric(15,3) DEFAULT 0,
  observacao     varchar(400),
  cancelado      numeric(1)    DEFAULT 0
);
CREATE INDEX pesagem_empresa ON orbex_pec.pesagem (codigo_empresa, data_pesagem);
