-- Species of payable titles ("DUP" duplicata, "TIT" título, ...) and the database
-- users that may use each one (USUARIO in upper case). A user without any row may
-- not create payable titles.
CREATE TABLE orbex_fin.especie_titulo (
  sequencial_especie_titulo numeric(10)  NOT NULL PRIMARY KEY,
  codigo_especie            varchar(5)   NOT NULL UNIQUE,
  descricao                 varchar(60)  NOT NULL
);
CREATE TABLE orbex_fin.especie_titulo_usuario (
  id_especie_titulo numeric(10) NOT NULL,
  usuario           varchar(63) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);
