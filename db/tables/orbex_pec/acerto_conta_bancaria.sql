-- The payee accounts of a purchase order: the register accounts to which the farmer's
-- settlement of the order is paid.
CREATE TABLE orbex_pec.acerto_conta_bancaria (
  id_acerto_conta_bancaria   numeric(10) NOT NULL PRIMARY KEY,
  id_ordem_compra_gado       numeric(10) NOT NULL,
  id_conta_corrente_entidade numeric(10)
);
CREATE INDEX acerto_conta_bancaria_ordem ON orbex_pec.acerto_conta_bancaria (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_conta_bancaria;
