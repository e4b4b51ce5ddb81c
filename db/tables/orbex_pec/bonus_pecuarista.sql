-- The farmer bonus of a purchase order: its loyalty rate with the justification.
CREATE TABLE orbex_pec.bonus_pecuarista (
  id_bonus_pecuarista  numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado numeric(10)   NOT NULL,
  bonus_fidelidade     numeric(9,4)  DEFAULT 0,
  justificativa        varchar(1024)
);
CREATE INDEX bonus_pecuarista_ordem ON orbex_pec.bonus_pecuarista (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_bonus_pecuarista;
