-- Occurrences of a sales order: a new order under the plant's order numbering control
-- (CONFIG_ORBEX.CONTROLA_NUMERACAO_PEDIDO 1) gets one when it is saved.
CREATE TABLE IF NOT EXISTS orbex_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_pedido      numeric(12)  NOT NULL,
  codigo_empresa         numeric(5),
  data_ult_alteracao     timestamp(0),
  status_pedido          numeric(2)   DEFAULT 0,
  usuario_ult_alt_pedido varchar(30),
  status_faturamento     numeric(2)   DEFAULT 0,
  data_pedido            timestamp(0)
);
CREATE INDEX IF NOT EXISTS ocorrencia_pedido_pedido ON orbex_ven.ocorrencia_pedido (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_ocorrencia_pedido;
