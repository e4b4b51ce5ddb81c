-- The federal inspection's (SIGSIF) tally of a slaughter day; SITUACAO 'A' open.
-- FECHAMENTO_DATA is set when the day is closed.
CREATE TABLE orbex_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa           numeric(5),
  data_abate               timestamp(0) NOT NULL,
  fechamento_data          timestamp(0),
  situacao                 varchar(1)   DEFAULT 'A'
);
CREATE TABLE orbex_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric(10) NOT NULL,
  id_lote_abate            numeric(10) NOT NULL,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);
