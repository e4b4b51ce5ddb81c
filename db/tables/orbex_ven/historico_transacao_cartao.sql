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

-- Each recorded event of the checkout: OPERACAO 'V' capture, 'C' void, refusal, expiry
-- or cancellation, 'F' payment found authorised or paid by the order number ('A' and
-- 'P' for the payment links); DATA when it was recorded, DATA_EVENTO when it happened
-- at the checkout, VIGENCIA_AUTORIZACAO until when the pre-authorisation holds, STATUS
-- the payment-status code (1 pending, 2 paid, 3 denied, 4 expired, 5 cancelled, 6 not
-- finished, 7 authorised, 8 charged back).
ALTER TABLE orbex_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS operacao             varchar(1),
  ADD COLUMN IF NOT EXISTS data                 timestamp(0),
  ADD COLUMN IF NOT EXISTS data_evento          timestamp(0),
  ADD COLUMN IF NOT EXISTS vigencia_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS status               numeric(2),
  ADD COLUMN IF NOT EXISTS link_preautorizacao  varchar(500),
  ADD COLUMN IF NOT EXISTS motivo               varchar(500);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_historico_transacao_cartao START 900000;
