-- Due dates of an incoming invoice's payments.
CREATE TABLE orbex_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(12)   NOT NULL,
  parcela                 numeric(3)    NOT NULL,
  data_vencimento         timestamp(0),
  valor                   numeric(15,2) DEFAULT 0,
  sequencial_titulo_pagar numeric(12),
  PRIMARY KEY (sequencial_nota_entrada, parcela)
);
