-- Ways a pesticide is applied (terrestrial spraying, aerial, seed treatment, ...).
CREATE TABLE orbex_agr.forma_aplicacao (
  id_forma_aplicacao numeric(10)  NOT NULL PRIMARY KEY,
  descricao          varchar(100) NOT NULL
);
