-- The slaughter-scale forecast of a production line for a day: SITUACAO 'P'
-- open, 'F' closed (no more orders are scheduled on that day).
CREATE TABLE orbex_pec.escala_abate_previsao (
  id_linha_producao numeric(10)  NOT NULL,
  data_abate        timestamp(0) NOT NULL,
  situacao          varchar(1)   DEFAULT 'P' NOT NULL,
  usuario           varchar(63),
  PRIMARY KEY (id_linha_producao, data_abate)
);
