-- Shipping lists: the load of one truck, sealed (NUMERO_LACRE) and driven by an
-- employee (CODIGO_MOTORISTA, ORBEX_RH.FUNCIONARIO).
CREATE TABLE orbex_ven.romaneio (
  sequencial_romaneio numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa      numeric(5),
  data_romaneio       timestamp(0),
  numero_lacre        varchar(60),
  codigo_motorista    numeric(10),
  placa_veiculo       varchar(10)
);

-- DISTRIBUIR 1: the list's notes go out for distribution (the console reads it).
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS distribuir numeric(1) DEFAULT 0;
-- Set when the shipping list's folder is closed: its titles may then get collection
-- instructions in batch.
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

-- The trailers of the load (the second one, when there is one, is the one the NF-e
-- names) and, for a load transshipped from another list, that master list.
ALTER TABLE orbex_ven.romaneio
  ADD COLUMN IF NOT EXISTS placa_reboque1             varchar(10),
  ADD COLUMN IF NOT EXISTS placa_reboque2             varchar(10),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_mestre numeric(12);

-- EXPEDIDO 1: the shipping list's truck left with its boxes.
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS expedido numeric(1) DEFAULT 0;

-- The carrier of the load, the weighing of the loaded truck and the transshipment:
-- a list with transshipment lists (POSSUI_ROMANEIO_TRANSBORDO 1) carries their orders,
-- each of them marked TRANSBORDO_CARGA 1 under SEQUENCIAL_ROMANEIO_MESTRE.
ALTER TABLE orbex_ven.romaneio
  ADD COLUMN IF NOT EXISTS sequencial_transportadora  numeric(10),
  ADD COLUMN IF NOT EXISTS id_pesagem                 numeric(12),
  ADD COLUMN IF NOT EXISTS transbordo_carga           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo numeric(1) DEFAULT 0;

-- The list as a trip at the trip-monitoring service: the XML copies of the last
-- registration, its status ("P" pending or refused, "A" accepted, "C" cancelled; an
-- empty status reads "P"), who registered it and when, the trip id the service gave
-- (the key of its cancellation), and who cancelled it and when.
ALTER TABLE orbex_ven.romaneio
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento   text,
  ADD COLUMN IF NOT EXISTS status_monitoramento        varchar(1),
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni        numeric(12),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni      timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni   varchar(30);

-- The billing of a shipping list: DISTRIBUIR 'C' marks a list whose orders are
-- distributed to several customers (its lots are bound to the invoices' items);
-- FRETE the freight terms ('E' paid, any other value to be paid by the customer).
ALTER TABLE orbex_ven.romaneio ALTER COLUMN distribuir DROP DEFAULT;
ALTER TABLE orbex_ven.romaneio ALTER COLUMN distribuir TYPE varchar(1) USING distribuir::varchar;
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS frete varchar(1);

-- The items of a shipping list as billed: one row per invoice line the list carries
-- (the boxes' product, quantity and weight), gone with the invoice.
CREATE TABLE orbex_ven.item_romaneio (
  id_item_romaneio       numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_romaneio    numeric(12)   NOT NULL,
  sequencial_nota_saida  numeric(12),
  sequencial_pedido      numeric(12),
  sequencial_item_pedido numeric(12),
  sequencial_produto     numeric(10),
  quantidade             numeric(15,3) DEFAULT 0,
  peso                   numeric(15,3) DEFAULT 0
);
CREATE INDEX item_romaneio_romaneio_nota ON orbex_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_romaneio;

-- The distribution of a shipping list's orders: a grouping order (SEQUENCIAL_PEDIDO)
-- whose boxes are distributed to the orders its items list.
CREATE TABLE orbex_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL,
  sequencial_romaneio    numeric(12),
  data_distribuicao      timestamp(0),
  usuario_distribuicao   varchar(30)
);
CREATE INDEX distribuicao_pedido_pedido ON orbex_ven.distribuicao_pedido (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_distribuicao_pedido;
CREATE TABLE orbex_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric(12)   NOT NULL PRIMARY KEY,
  id_distribuicao_pedido      numeric(12)   NOT NULL,
  sequencial_pedido           numeric(12)   NOT NULL,
  quantidade                  numeric(15,3) DEFAULT 0,
  peso                        numeric(15,3) DEFAULT 0
);
CREATE INDEX item_distribuicao_pedido_dist ON orbex_ven.item_distribuicao_pedido (id_distribuicao_pedido);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_distribuicao_pedido;

-- The state of the vehicle's plate, printed with the plate on the shipping list's
-- simplified documents.
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS uf_placa varchar(2);
-- The driver's name when the driver is not one of the plant's employees
-- (CODIGO_MOTORISTA empty): the delivery order prints it.
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS nome_motorista varchar(100);

-- The brand of the shipping list's vehicle, named in a freight bill's subcontracting
-- sentence.
ALTER TABLE orbex_ven.romaneio ADD COLUMN IF NOT EXISTS marca_veiculo varchar(30);

-- The shipping list a re-billing order receives when it is saved: when it was made,
-- its leaving day and region, who made it, its observations and its release (1).
ALTER TABLE orbex_ven.romaneio
  ADD COLUMN IF NOT EXISTS data                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida              timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda numeric(10),
  ADD COLUMN IF NOT EXISTS usuario_visto           varchar(30),
  ADD COLUMN IF NOT EXISTS observacoes             varchar(2000),
  ADD COLUMN IF NOT EXISTS liberado                numeric(1) DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_romaneio;
