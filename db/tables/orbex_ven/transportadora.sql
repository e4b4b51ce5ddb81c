-- Carriers, each an entity of the register.
CREATE TABLE IF NOT EXISTS orbex_ven.transportadora (
  sequencial_transportadora numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade               numeric(10),
  razao_social              varchar(100) NOT NULL,
  cgc                       varchar(20),
  uf                        varchar(2)
);
