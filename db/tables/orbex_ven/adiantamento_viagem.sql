-- Travel advances paid to drivers and buyers: their payable titles are settled by the
-- trip's expense report, never offset against invoices.
CREATE TABLE orbex_ven.adiantamento_viagem (
  id_adiantamento_viagem  numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  data                    timestamp(0),
  valor                   numeric(15,2) DEFAULT 0
);
CREATE INDEX adiantamento_viagem_titulo ON orbex_ven.adiantamento_viagem (sequencial_titulo_pagar);
