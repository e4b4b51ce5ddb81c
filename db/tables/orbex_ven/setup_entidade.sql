-- The entity set-ups of the database users: which kinds of relationship (entity types)
-- a user's searches of entities offer. An entity is offered when it has a relationship
-- of one of the types of a set-up of the user.
CREATE TABLE orbex_ven.setup_entidade (
  id_setup_entidade numeric(10) NOT NULL PRIMARY KEY,
  usuario           varchar(30) NOT NULL,
  descricao         varchar(60)
);
CREATE INDEX setup_entidade_usuario ON orbex_ven.setup_entidade (upper(usuario));
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_setup_entidade;

CREATE TABLE orbex_ven.item_setup_entidade (
  id_item_setup_entidade numeric(10) NOT NULL PRIMARY KEY,
  id_setup_entidade      numeric(10) NOT NULL REFERENCES orbex_ven.setup_entidade,
  id_tipo_entidade       numeric(10) NOT NULL,
  UNIQUE (id_setup_entidade, id_tipo_entidade)
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_setup_entidade;
