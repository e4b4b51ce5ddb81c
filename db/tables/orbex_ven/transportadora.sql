-- Carriers, each an entity of the register: those that haul the cattle and those
-- named on the invoices.
CREATE TABLE IF NOT EXISTS orbex_ven.transportadora (
  sequencial_transportadora numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade               numeric(10),
  razao_social              varchar(100) NOT NULL,
  cgc                       varchar(20),
  uf                        varchar(2),
  ativa                     numeric(1)   DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_transportadora;
