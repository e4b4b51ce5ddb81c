-- Ports of shipment of export invoices.
CREATE TABLE orbex_ven.porto (
  sequencial_porto numeric(10)  NOT NULL PRIMARY KEY,
  descricao        varchar(100),
  uf               varchar(2)
);
