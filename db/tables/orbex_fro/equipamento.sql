-- The fleet's vehicles and trailers with their plate's state.
CREATE TABLE orbex_fro.equipamento (
  id_equipamento numeric(10) NOT NULL PRIMARY KEY,
  placa          varchar(10) NOT NULL,
  uf             varchar(2),
  descricao      varchar(100)
);
