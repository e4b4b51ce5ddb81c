-- Pens of a slaughter lot: which received heads (receipt items, in which pen)
-- make up the lot. A pen row without a lot (ID_LOTE_ABATE empty) holds received
-- heads not yet allocated to the slaughter.
CREATE TABLE orbex_pec.lote_abate_curral (
  id_lote_abate_curral     numeric(10) NOT NULL PRIMARY KEY,
  id_lote_abate            numeric(10),
  id_item_recebimento_gado numeric(10),
  id_curral                numeric(10),
  quantidade               numeric(10),
  quantidade_morto         numeric(10),   -- animals of the pen that died before slaughter
  observacao               varchar(4000)
);
CREATE INDEX lote_abate_curral_lote ON orbex_pec.lote_abate_curral (id_lote_abate);
CREATE INDEX lote_abate_curral_item ON orbex_pec.lote_abate_curral (id_item_recebimento_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_lote_abate_curral;
