-- The fleet's vehicles and trailers with their plate's state.
CREATE TABLE orbex_fro.equipamento (
  id_equipamento numeric(10) NOT NULL PRIMARY KEY,
  placa          varchar(10) NOT NULL,
  uf             varchar(2),
  descricao      varchar(100)
);

-- What a freight bill copies of its vehicle: brand, trailer plate and the carrier's
-- national registration (RNTRC) that an electronic bill needs.
ALTER TABLE orbex_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_marca      numeric(10),
  ADD COLUMN IF NOT EXISTS placa_carreta varchar(10),
  ADD COLUMN IF NOT EXISTS rntrc         varchar(20);
