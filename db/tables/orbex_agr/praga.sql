-- Pests a pesticide fights: the common name is the prescription's diagnosis.
CREATE TABLE orbex_agr.praga (
  id_praga        numeric(10)  NOT NULL PRIMARY KEY,
  nome_comum      varchar(100) NOT NULL,
  nome_cientifico varchar(100)
);
