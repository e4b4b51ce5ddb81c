-- Settlement types of titles: PAGAR 1 for the payable side; TIPO 'B', 'C' or 'D' the
-- kinds that the payment receipts count as payments.
CREATE TABLE orbex_fin.tipo_baixa (
  codigo_tipo_baixa varchar(5)  NOT NULL PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  pagar             numeric(1)  DEFAULT 1,
  tipo              varchar(1)
);
