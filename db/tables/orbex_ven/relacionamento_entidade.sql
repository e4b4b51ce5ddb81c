-- The relationships (kinds) of each entity: an entity is a farmer, an advisor,
-- a client ... by having a row of that kind.
CREATE TABLE orbex_ven.relacionamento_entidade (
  id_relacionamento_entidade numeric(10) NOT NULL PRIMARY KEY,
  id_entidade                numeric(10) NOT NULL,
  id_tipo_entidade           numeric(10) NOT NULL,
  data_cadastro              timestamp(0),
  ativo                      numeric(1)  DEFAULT 1,
  UNIQUE (id_entidade, id_tipo_entidade)
);
CREATE INDEX relacionamento_entidade_tipo ON orbex_ven.relacionamento_entidade (id_tipo_entidade);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_relacionamento_entidade;
