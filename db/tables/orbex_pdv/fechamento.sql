-- The cash closings of each point of sale; a coupon created before its point's last
-- closing can no longer be cancelled.
CREATE TABLE orbex_pdv.fechamento (
  id_fechamento   numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_pdv  numeric(5)   NOT NULL,
  data_fechamento timestamp(0) NOT NULL,
  usuario         varchar(60)
);
CREATE INDEX fechamento_pdv ON orbex_pdv.fechamento (sequencial_pdv, data_fechamento);
