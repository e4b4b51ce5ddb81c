-- The receipts of a coupon: ORIGEM 'T' through the card terminal (TEF), 'M' or null
-- typed by the cashier. A card receipt names its operator, or the administrator's
-- name and network the terminal reported, and the authorisation code.
-- RECEBIMENTO_ENVIADO 1 once the receipt reached the receivables.
CREATE TABLE orbex_pdv.cupom_recebimento (
  id_cupom_recebimento       numeric(12)   NOT NULL PRIMARY KEY,
  id_cupom                   numeric(12)   NOT NULL REFERENCES orbex_pdv.cupom (id_cupom),
  sequencial_forma_pagamento numeric(5)    NOT NULL,
  origem                     varchar(1),
  valor                      numeric(15,2) NOT NULL,
  id_cartao_operadora        numeric(10),
  nome_adm_cartao            varchar(100),
  rede_cartao                varchar(30),
  protocolo_autorizacao      varchar(40),
  recebimento_enviado        numeric(1)    DEFAULT 0
);
CREATE INDEX cupom_recebimento_cupom ON orbex_pdv.cupom_recebimento (id_cupom);
