-- Prices released for one price row of a lot above what the quota allows: the
-- release for billing accepts the row up to PRECO_LIBERADO. Written by the price
-- approval outside the purchase order.
CREATE TABLE orbex_pec.lote_abate_preco_liberado (
  id_lote_abate_preco_liberado numeric(10)   NOT NULL PRIMARY KEY,
  id_lote_abate_preco          numeric(10)   NOT NULL,
  preco_liberado               numeric(15,6) NOT NULL,
  usuario                      varchar(30),
  data                         timestamp(0)  DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX lote_abate_preco_liberado_preco ON orbex_pec.lote_abate_preco_liberado (id_lote_abate_preco);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_lote_abate_preco_liberado;
