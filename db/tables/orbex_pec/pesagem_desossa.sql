-- Deboning weighings: a lot (a carcass quarter, or an intermediate product deboned
-- again) taken into a production order of the deboning room on DATA_MOVIMENTO, and the
-- weight of the pieces weighed. ID_REGISTRO_ABATE is the quarter's slaughter record; a
-- weighing of an intermediate product has none.
CREATE TABLE orbex_pec.pesagem_desossa (
  id_pesagem_desossa numeric(12)   NOT NULL PRIMARY KEY,
  id_lote_entrada    numeric(12),
  id_ordem_producao  numeric(12)   NOT NULL,
  id_registro_abate  numeric(12),
  data_movimento     timestamp(0),
  peso               numeric(15,3) DEFAULT 0
);
CREATE INDEX pesagem_desossa_lote ON orbex_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX pesagem_desossa_ordem ON orbex_pec.pesagem_desossa (id_ordem_producao);
