-- Currency indexes; CIFRA is the currency symbol ("R$").
CREATE TABLE orbex_fin.indice (
  codigo_indice numeric(5)   NOT NULL PRIMARY KEY,
  descricao     varchar(60)  NOT NULL,
  cifra         varchar(5)
);
