-- Invoices a settlement keeps after they were cancelled (listed with its others).
CREATE TABLE orbex_pec.acerto_nota_cancelada (
  id_acerto               numeric(10) NOT NULL,
  sequencial_nota_entrada numeric(12),
  sequencial_nota_saida   numeric(12),
  data                    timestamp(0),
  usuario                 varchar(30)
);
CREATE INDEX acerto_nota_cancelada_acerto ON orbex_pec.acerto_nota_cancelada (id_acerto);
