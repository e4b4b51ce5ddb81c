-- Cattle receipts: the arrival of an order's cattle at the plant, with the
-- animal transit guide (GTA) and the truck.
CREATE TABLE orbex_pec.recebimento_gado (
  id_recebimento_gado       numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado      numeric(10)  NOT NULL,
  codigo_empresa            numeric(5),
  data_emissao              timestamp(0),
  id_entidade_proprietario  numeric(10),
  id_propriedade_rural      numeric(10),
  pecuarista_principal      numeric(1)   DEFAULT 0,  -- 1: received from a supplier other than the order's farmer
  id_recebimento_gado_assinatura numeric(10), -- the signature check of the receipt's documents
  sequencial_transportadora numeric(10),
  placa_caminhao            varchar(10),
  numero_gta                varchar(20),
  serie_gta                 varchar(5),
  conferente                varchar(100),
  observacao                varchar(4000),
  usuario                   varchar(30)
);
CREATE INDEX recebimento_gado_ordem ON orbex_pec.recebimento_gado (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_recebimento_gado;
