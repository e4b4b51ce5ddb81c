-- Bank movements of the plant's current accounts: the payments and reversals of titles
-- leave through one. SITUACAO 'C' once reconciled with the bank statement.
CREATE TABLE orbex_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) NOT NULL PRIMARY KEY,
  sequencial_conta_corrente     numeric(10) NOT NULL,
  data                          timestamp(0),
  especie                       varchar(5),
  documento                     varchar(30),
  valor                         numeric(15,2) DEFAULT 0,
  situacao                      varchar(1)    DEFAULT 'A'
);
