-- Kinds of relationship an entity can have with the plant, by code (5 cattle
-- farmer, 6 cattle advisor, 7 promissory-note issuer, ...).
CREATE TABLE orbex_ven.tipo_entidade (
  id_tipo_entidade     numeric(10)  NOT NULL PRIMARY KEY,
  codigo_tipo_entidade numeric(5)   NOT NULL UNIQUE,
  descricao            varchar(60)  NOT NULL
);
