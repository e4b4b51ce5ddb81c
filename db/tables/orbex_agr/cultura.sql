-- Cultures an agricultural product is applied to (soy, maize, ...).
CREATE TABLE orbex_agr.cultura (
  id_cultura numeric(10)  NOT NULL PRIMARY KEY,
  descricao  varchar(100) NOT NULL
);
