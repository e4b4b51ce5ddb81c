-- Truck weighings at the plant's scale (one per trip): gross weight in, tare
-- out, net cattle weight. The number of weighings of an order is its number of
-- trips.
CREATE TABLE orbex_pec.pesagem_gado (
  id_pesagem_gado           numeric(12)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado      numeric(10)   NOT NULL,
  codigo_empresa            numeric(5),
  data_entrada              timestamp(0),
  data_saida                timestamp(0),
  placa                     varchar(10),
  motorista                 varchar(100),
  sequencial_transportadora numeric(10),
  quantidade_cabecas        numeric(10),
  peso_entrada              numeric(15,3),
  peso_saida                numeric(15,3),
  peso_liquido              numeric(15,3),
  usuario                   varchar(30)
);
CREATE INDEX pesagem_gado_ordem ON orbex_pec.pesagem_gado (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_pesagem_gado;
