-- Fetuses found in a slaughtered cow, weighed on the line: the carcass register
-- they came from, net weight and tare. A reversed weighing keeps its row with
-- DATA_ESTORNO filled and no longer counts.
CREATE SEQUENCE orbex_pec.sq_pesagem_feto;
CREATE TABLE orbex_pec.pesagem_feto (
  id_pesagem_feto   numeric(10)   NOT NULL PRIMARY KEY,
  id_lote_abate     numeric(10)   NOT NULL,
  id_registro_abate numeric(10),
  peso              numeric(15,3) NOT NULL,
  tara              numeric(15,3) DEFAULT 0 NOT NULL,
  data              timestamp(0)  DEFAULT localtimestamp(0),
  usuario           varchar(30),
  data_estorno      timestamp(0),
  usuario_estorno   varchar(30)
);
CREATE INDEX ix_pesagem_feto_lote ON orbex_pec.pesagem_feto (id_lote_abate);
