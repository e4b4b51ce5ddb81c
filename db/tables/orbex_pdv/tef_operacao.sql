-- The terminal's operations on a card receipt: 'CRT' a sale, 'CNC' its cancellation.
CREATE TABLE orbex_pdv.tef_operacao (
  id_tef_operacao      numeric(12) NOT NULL PRIMARY KEY,
  id_cupom_recebimento numeric(12) NOT NULL REFERENCES orbex_pdv.cupom_recebimento (id_cupom_recebimento),
  tipo                 varchar(3)  NOT NULL,
  data                 timestamp(0)
);
CREATE INDEX tef_operacao_recebimento ON orbex_pdv.tef_operacao (id_cupom_recebimento);
