-- The block history of a customer: each row blocks (TIPO 'B') or releases (TIPO 'L')
-- it from that date; the row with the latest date (the highest id among rows of one
-- date) is the customer's current state.
CREATE TABLE orbex_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(12)   NOT NULL PRIMARY KEY,
  codigo_cliente        numeric(10)   NOT NULL,
  data                  timestamp(0)  NOT NULL,
  tipo                  varchar(1)    NOT NULL,
  motivo                varchar(400),
  usuario               varchar(30)
);
CREATE INDEX historico_bloqueio_cliente_cliente ON orbex_fin.historico_bloqueio_cliente (codigo_cliente, data);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_historico_bloqueio_cliente;
