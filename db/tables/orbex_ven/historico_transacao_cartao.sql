-- The card transactions of a sales order (capture, authorisation): the newest row
-- gives the brand and the authorisation code an NF-e paid by card carries.
CREATE TABLE orbex_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_pedido             numeric(12)  NOT NULL,
  bandeira                      varchar(30),
  codigo_autorizacao            varchar(20),
  valor                         numeric(15,2),
  data_transacao                timestamp(0)
);
CREATE INDEX historico_transacao_cartao_pedido ON orbex_ven.historico_transacao_cartao (sequencial_pedido);
