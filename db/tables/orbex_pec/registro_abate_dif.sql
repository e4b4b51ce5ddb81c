-- Slaughter registrations whose two half-carcasses differ (one side condemned).
CREATE TABLE orbex_pec.registro_abate_dif (
  id_registro_abate_dif numeric(10) NOT NULL PRIMARY KEY,
  id_carcaca_pesagem    numeric(10) NOT NULL,
  id_lote_abate         numeric(10),
  observacao            varchar(400)
);
