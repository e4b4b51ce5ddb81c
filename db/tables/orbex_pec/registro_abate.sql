-- The slaughter register: one row per carcass that passed the slaughter line, in
-- the day's slaughter sequence.
CREATE TABLE orbex_pec.registro_abate (
  id_registro_abate  numeric(12) NOT NULL PRIMARY KEY,
  id_carcaca_pesagem numeric(12) NOT NULL,
  id_lote_abate      numeric(10),
  sequencia_abate    numeric(10)
);
CREATE INDEX registro_abate_carcaca ON orbex_pec.registro_abate (id_carcaca_pesagem);
