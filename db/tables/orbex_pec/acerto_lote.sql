-- Slaughter lots taken into a settlement.
CREATE TABLE orbex_pec.acerto_lote (
  id_acerto_lote numeric(10) NOT NULL PRIMARY KEY,
  id_acerto      numeric(10) NOT NULL,
  id_lote_abate  numeric(10) NOT NULL
);
CREATE INDEX acerto_lote_acerto ON orbex_pec.acerto_lote (id_acerto);
CREATE INDEX acerto_lote_lote ON orbex_pec.acerto_lote (id_lote_abate);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_lote;
