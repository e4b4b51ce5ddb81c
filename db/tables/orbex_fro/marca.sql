-- Brands of the fleet's vehicles.
CREATE TABLE orbex_fro.marca (
  id_marca  numeric(10) NOT NULL PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
