-- Per slaughter batch of a farmer bonus: the weight, finishing, age and "U.E."
-- rates with their justification; the _OLD columns keep the values before the last
-- change.
CREATE TABLE orbex_pec.bonus_pecuarista_lote (
  id_bonus_pecuarista_lote numeric(10)   NOT NULL PRIMARY KEY,
  id_bonus_pecuarista      numeric(10)   NOT NULL,
  id_lote_abate            numeric(10),
  bonus_peso               numeric(9,4)  DEFAULT 0,
  bonus_acabamento         numeric(9,4)  DEFAULT 0,
  bonus_idade              numeric(9,4)  DEFAULT 0,
  bonus_ue                 numeric(9,4)  DEFAULT 0,
  bonus_peso_old           numeric(9,4),
  bonus_acabamento_old     numeric(9,4),
  bonus_idade_old          numeric(9,4),
  bonus_ue_old             numeric(9,4),
  usuario_alteracao        varchar(30),
  data_alteracao           timestamp(0),
  justificativa            varchar(1024)
);
CREATE INDEX bonus_pecuarista_lote_bonus ON orbex_pec.bonus_pecuarista_lote (id_bonus_pecuarista);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_bonus_pecuarista_lote;
