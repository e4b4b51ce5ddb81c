-- Heads received per species and pen.
CREATE TABLE orbex_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric(10) NOT NULL PRIMARY KEY,
  id_recebimento_gado      numeric(10) NOT NULL,
  id_especie_gado          numeric(10),
  id_curral                numeric(10),
  quantidade               numeric(10)
);
CREATE INDEX item_recebimento_gado_recebimento ON orbex_pec.item_recebimento_gado (id_recebimento_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_recebimento_gado;
