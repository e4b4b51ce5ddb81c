-- A carrier's trips: the company, the day, the vehicle's plate and the driver.
CREATE TABLE orbex_ven.viagem_transportadora (
  id_viagem_transportadora  numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5),
  sequencial_transportadora numeric(10),
  data_viagem               timestamp(0),
  placa_veiculo             varchar(10),
  codigo_motorista          numeric(10)
);
