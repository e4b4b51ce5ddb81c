-- Approval history of the purchase orders: TIPO 'AP' approved, 'CA' approval
-- withdrawn. The date and the login are the database's.
CREATE TABLE orbex_pec.historico_aprovacao_compra (
  id_historico_aprovacao_compra numeric(10) NOT NULL PRIMARY KEY,
  id_ordem_compra_gado          numeric(10) NOT NULL,
  tipo                          varchar(2)  NOT NULL,
  data                          timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                       varchar(63)  DEFAULT upper(session_user)
);
CREATE INDEX historico_aprovacao_compra_ordem ON orbex_pec.historico_aprovacao_compra (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_historico_aprovacao_compra;
