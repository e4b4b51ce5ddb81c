-- Transport plans of an order's cattle; DATA_ENCERRAMENTO set once a plan is
-- finished, after which the order can no longer be reopened.
CREATE TABLE orbex_pec.transporte_animal (
  id_transporte_animal numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado numeric(10)  NOT NULL,
  data_planejamento    timestamp(0),
  data_encerramento    timestamp(0),
  usuario              varchar(30)
);
CREATE INDEX transporte_animal_ordem ON orbex_pec.transporte_animal (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_transporte_animal;
