-- Blocks and releases of a farm (TIPO 'B' blocked, 'L' released); the newest row
-- (greatest DATA) is the farm's state.
CREATE TABLE orbex_pec.historico_bloqueio_propriedade (
  id_historico_bloqueio_propriedade numeric(10)  NOT NULL PRIMARY KEY,
  id_propriedade_rural              numeric(10)  NOT NULL,
  data                              timestamp(0) NOT NULL,
  tipo                              varchar(1)   NOT NULL,
  motivo                            varchar(4000),
  -- 'A': the block was approved away (the farm may be bought from); any other value
  -- or none keeps a 'B' row blocking.
  situacao_aprovacao                varchar(1),
  usuario                           varchar(63)
);
CREATE INDEX historico_bloqueio_propriedade_farm ON orbex_pec.historico_bloqueio_propriedade (id_propriedade_rural, data);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_historico_bloqueio_propriedade;
